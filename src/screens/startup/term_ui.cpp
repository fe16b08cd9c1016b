/*
 * Picks the address of a legal page by subject and language, and shows it in the browser or in the
 * popup. The address itself carries that choice: a configured link is used as it stands, while the
 * fallback begins with the shipped prefix, which both ShowPage and GetText test.
 */
#include "screens/startup/term_ui.h"

#include "base/assets.h"
#include "base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/string_manager.h"
#include "online/http/web_request.h"

namespace brimbo {
namespace {

/// The address of a shipped page is its resource path.
constexpr std::string_view SHIPPED_PAGES = "Legal/";

std::string LinkOr(std::string_view name, std::string fallback) {
    std::string link = Device::Link(name);
    return link.empty() ? fallback : link;
}

}  // namespace

void TermUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("content", &TermUI::_content).Action("Initialize", &TermUI::Initialize);
}

// In Korean, index 0 makes the name "terms_kr", and without a link of that name the result is
// "Legal/terms_kr".
std::string TermUI::GetURL(int index) {
    const bool korean = StringManager::GetLanguage() == SystemLanguage::KOREAN;
    const std::string page = fmt::format("{}_{}", index == TERMS ? "terms" : "privacy", korean ? "kr" : "en");
    return LinkOr(page, std::string(SHIPPED_PAGES) + page);
}

std::string TermUI::GetEuropeURL() {
    return LinkOr("privacy_eu", GetURL(PRIVACY));
}

void TermUI::ShowPage(const std::string& url) {
    if (!url.starts_with(SHIPPED_PAGES)) return Device::OpenUrl(url);
    TermUI& window = *PopupManager::Open<TermUI>("Prefab/UI/TermUI");
    window.StartTask(window.GetText(url));
}

// The address is taken by value because the task can outlive the caller's string.
Task TermUI::GetText(std::string url) {
    if (url.starts_with(SHIPPED_PAGES)) co_return _content->Text(Assets::Read(url, ".txt").value());

    const HttpRequest request{.url = url, .publicPage = true};
    const WebRequest page(request);
    while (!page.IsDone()) co_await Wait::NextFrame();
    // A failed fetch is only logged, and the label keeps the text it had.
    if (!page.Response().Succeeded()) co_return Log::Error("{}", page.Response().ErrorText());
    _content->PlainText(page.Response().body);
}

}  // namespace brimbo
