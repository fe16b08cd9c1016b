/*
 * Fetches the player's mail into a static list and builds a row for each entry. Initialize clears
 * the old rows and calls RefreshList, whose answer comes back through OnListFetched. RemoveItem
 * changes only the list; the row on screen is released separately.
 */
#include "screens/mail/post_box_ui.h"

#include "engine/scene/schema.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/resources/resource_manager.h"
#include "screens/mail/post_box_cell.h"
#include "services/answer.h"
#include "services/platform/platform_manager.h"
#include "services/server_manager.h"

namespace brimbo {

void PostBoxUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("root", &PostBoxUI::_root).Field("empty", &PostBoxUI::_empty);
}

void PostBoxUI::RefreshList(PopupCallback callback) {
    PopupManager::EnableLoadingUI();
    // The call's own success flag is ignored: what counts is whether the answer can be read as a
    // list. An empty list is a success and replaces the old one.
    PlatformManager::Nuvel().GetPostList(ServerManager::UserID(), [callback](bool, const std::string& answer) {
        PopupManager::DisableLoadingUI();
        const auto mails = PostData::ReadList(answer);
        if (mails) _postList = *mails;
        Answer(callback, mails.has_value());
    });
}

void PostBoxUI::RemoveItem(const PostData& data) {
    std::erase_if(_postList, [&](const PostData& mail) { return mail._mailID == data._mailID; });
}

void PostBoxUI::Initialize() {
    for (SceneObject* cell : std::exchange(_cellList, {})) ResourceManager::Release(cell);
    // Keeps the empty notice hidden while the fetch is running.
    _listed = false;
    RefreshList([self = Ref(this)](bool success) { self->OnListFetched(success); });
}

void PostBoxUI::OnListFetched(bool success) {
    if (!success) {
        PopupManager::OkPopUp("playfab_error");
        return Close();
    }
    for (const PostData& mail : _postList) {
        SceneObject* cell = ResourceManager::Load("Prefab/UI/PostBoxCell", _root);
        cell->Get<PostBoxCell>()->Initialize(mail);
        _cellList.emplace_back(cell);
    }
    _listed = true;
}

// Each row leaves by itself, once its gift has been handed over.
void PostBoxUI::OnUpdate() {
    // Looks at the rows and not at `_postList`, which loses a mail while its row is still handing
    // over the gift.
    _empty->SetActive(_listed && _root->Children().empty());
}

}  // namespace brimbo
