#pragma once

#include <string_view>

#include "foundation/popups/popup_common_ui.h"
#include "foundation/shared_types.h"

namespace brimbo {

class Label;

/// A message with an OK button and perhaps a Cancel button. Every way out but OK counts as Cancel.
class OkCancelUI : public PopupCommonUI {
public:
    static void Describe(Schema& schema);

    /// `text` is shown as it is, where the template has a label for it. `callback` may be empty, and runs at most once.
    void Initialize(std::string_view text, PopupCallback callback);

    void OnClickOk() { Answer(true); }
    void OnClickCancel() { Answer(false); }
    void Back() override { OnClickCancel(); }
    void Close() override { OnClickCancel(); }

private:
    void Answer(bool ok);

    Ref<Label> _msg;
    PopupCallback _callback;
    /// Counts the messages that this pooled window has carried.
    int _showing = 0;
};

}  // namespace brimbo
