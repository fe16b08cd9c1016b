/*
 * Chains an outside sign-in to the backend request that needs its id, under one loading overlay.
 * Control passes from the service's answer to onSignedIn, and from there to the backend.
 */
#include "screens/widgets/outside_sign_in.h"

#include "foundation/popups/popup_manager.h"
#include "services/platform/platform_manager.h"
#include "services/server_manager.h"

namespace brimbo::OutsideSignIn {

void WithGameService(IdCallback onSignedIn) {
    PopupManager::EnableLoadingUI();
    PlatformManager::SocialLogin([onSignedIn = std::move(onSignedIn)](bool success, const std::string& id) {
        // On success the overlay is left to onSignedIn, which must take it down when its own
        // request ends.
        success ? onSignedIn(id) : PopupManager::DisableLoadingUI();
    });
}

void WithSocialNetwork(IdCallback onSignedIn) {
    PopupManager::EnableLoadingUI();
    PlatformManager::Facebook().Login([onSignedIn = std::move(onSignedIn)](bool success) {
        success ? onSignedIn(PlatformManager::Facebook().GetAccountID()) : PopupManager::DisableLoadingUI();
    });
}

void LinkGameService(UICallback onLinked) {
    WithGameService([onLinked = std::move(onLinked)](const std::string& id) {
        ServerManager::LinkGoogleID(id, [onLinked](bool linked, int) {
            // Lowered for both outcomes, before onLinked can open anything of its own.
            PopupManager::DisableLoadingUI();
            linked ? onLinked() : PlatformManager::SocialLogout();
        });
    });
}

}  // namespace brimbo::OutsideSignIn
