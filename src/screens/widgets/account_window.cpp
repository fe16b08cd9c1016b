/*
 * Gives account windows their shared ending: the fields are wiped on hiding, and the result goes
 * to the opener once. Windows can be chained, since HandOverTo passes a success back down through
 * Finish.
 */
#include "screens/widgets/account_window.h"

#include "base/text.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/popups/popup_manager.h"
#include "services/answer.h"

namespace brimbo {
namespace {

constexpr size_t SHORTEST_USER_NAME = 3;
constexpr size_t LONGEST_USER_NAME = 20;
constexpr size_t SHORTEST_PASSWORD = 6;
constexpr size_t LONGEST_PASSWORD = 20;

}  // namespace

void AccountWindow::OnHide() {
    for (InputField* field : Object().GetAllInChildren<InputField>(Search::ALL)) field->Text("");
}

void AccountWindow::Finish(bool result) {
    PopupCommonUI::Close();
    AnswerOnce(_callback, result);
}

void AccountWindow::HandOverTo(std::string_view path) {
    PopupManager::Open<AccountWindow>(path)->Initialize([self = Ref(this)](bool done) {
        // A false result is ignored, so this window stays open for another choice.
        if (done) self->Finish(true);
    });
}

bool IsUserNameLength(std::string_view name) {
    const size_t length = Text::Length(name);
    // Both bounds are included: 3 and 20 characters pass, 2 and 21 do not.
    return length >= SHORTEST_USER_NAME && length <= LONGEST_USER_NAME;
}

bool IsPasswordLength(std::string_view password) {
    const size_t length = Text::Length(password);
    return length >= SHORTEST_PASSWORD && length <= LONGEST_PASSWORD;
}

}  // namespace brimbo
