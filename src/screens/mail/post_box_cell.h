#pragma once

#include "engine/scene/component.h"
#include "foundation/tables/records.h"
#include "screens/mail/post_data.h"
#include "services/handover/handover_file.h"

namespace brimbo {

class Image;
class Label;

/// One row of the mailbox.
class PostBoxCell : public Component {
public:
    static void Describe(Schema& schema);

    void Initialize(const PostData& data);
    /// Deletes the mail and only then grants it, so that it can never pay twice. What the maker has handed over is
    /// kept in a local file until it is booked (services/handover/).
    void Receive();

private:
    void OnDeleteAnswer(const Handover& handover, const std::string& answer);
    void ReceiveItem(const Handover& handover);
    void OpenBox(const std::vector<RewardData>& rewards);

    Ref<Label> _title;
    Ref<Label> _info;
    Ref<Image> _icon;
    PostData _data;
};

}  // namespace brimbo
