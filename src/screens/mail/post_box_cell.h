#pragma once

#include "engine/scene/component.h"
#include "screens/mail/post_data.h"

namespace brimbo {

class Image;
class Label;

/// One row of the mailbox.
class PostBoxCell : public Component {
public:
    static void Describe(Schema& schema);

    void Initialize(const PostData& data);
    /// Deletes the mail and only then grants it, so that it can never pay twice.
    void Receive();

private:
    void OnDeleteAnswer(const std::string& answer);
    void ReceiveItem();
    void OpenBox();

    Ref<Label> _title;
    Ref<Label> _info;
    Ref<Image> _icon;
    PostData _data;
};

}  // namespace brimbo
