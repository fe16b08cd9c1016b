#pragma once

#include "foundation/popups/popup_common_ui.h"
#include "foundation/shared_types.h"
#include "screens/mail/post_data.h"

namespace brimbo {

/// The mailbox. The list outlives the window, for the lobby's badge.
class PostBoxUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);

    /// Fetches the list under the loading overlay. After a false the old list stands.
    static void RefreshList(PopupCallback callback);
    static bool HasNew() { return !_postList.empty(); }
    static void RemoveItem(const PostData& data);

    /// Fetches the list and shows it.
    void Initialize();

private:
    void OnUpdate() override;
    void OnListFetched(bool success);

    static inline std::vector<PostData> _postList;

    Ref<SceneObject> _root;
    /// Stands in for the rows when there are none.
    Ref<SceneObject> _empty;
    std::vector<Ref<SceneObject>> _cellList;
    bool _listed = false;
};

}  // namespace brimbo
