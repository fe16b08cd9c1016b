#pragma once

#include "engine/scene/component.h"
#include "services/server_manager.h"

namespace brimbo {

class Animator;
class LogoUI;

/// The steps from the logo to the lobby, in the order in which they run.
enum class LOGO_FLOW {
    START,
    AUTO_LOGIN,
    FIND,
    MENU,
    LOGIN_FINISH,
    VER_CHECK,
    CHECK_BAN,
    DATA,
    TIME,
    LOADING,
    HANDOVER,
    OUTBOX
};

/// The first scene. It starts the managers, signs the player in, fetches what the lobby needs and opens it.
class LogoScene : public Component {
public:
    static void Describe(Schema& schema);

    /// Starts that step from its beginning.
    void SetFlow(LOGO_FLOW flow);
    LOGO_FLOW CurrentFlow() const { return _currentFlow; }
    /// Offers to run the current step again, or to quit.
    void PopupNetworkError();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Task AnimationWait();
    Task LoadLobbyScene();

    void CheckAccountFile();
    void BeginSignIn();
    void AutoLogin();
    void FindAccount();
    void ShowMenu();
    void FinishLogin();
    void CheckVersion();
    void CheckBan();
    void LoadCatalog();
    void LoadTime();
    void LoadInventory();
    void BookHandovers();
    void SendOutbox();
    void EnterLobby();

    void OnSignInAnswer();
    void OnMinVersion(int minimum);
    void OnBanAnswer(const std::string& answer);
    void OnInventory();

    /// A request's callback, which goes on with `next` or else offers the step again.
    template <class... Results>
    std::function<void(bool, Results...)> Then(void (LogoScene::*next)(Results...));
    ServerSuccessCallback Then(LOGO_FLOW next);
    void ShowLoading(float progress);

    Ref<LogoUI> _logoUI;
    Ref<SceneObject> _menu;
    Ref<SceneObject> _loading;
    /// Its x scale is the progress, 0..1.
    Ref<SceneObject> _progress;
    Ref<Animator> _ani;
    LOGO_FLOW _currentFlow = LOGO_FLOW::START;
};

}  // namespace brimbo
