#pragma once

#include <string>

#include "foundation/popups/popup_common_ui.h"

namespace brimbo {

class Label;

/// Shows the terms of service or the privacy policy.
///
/// Their addresses are the settings' links "terms_en", "terms_kr", "privacy_en", "privacy_kr" and "privacy_eu". One
/// that is not set stands for the page of that name in data/Legal/.
class TermUI : public PopupCommonUI {
public:
    static constexpr int TERMS = 0;
    static constexpr int PRIVACY = 1;

    static void Describe(Schema& schema);

    /// Any index but TERMS is the privacy policy. In Korean on a Korean device, and otherwise in English.
    static std::string GetURL(int index);
    /// The privacy policy for players in Europe.
    static std::string GetEuropeURL();
    /// A hosted page opens in the browser. A shipped one opens in this window, since there may be no browser.
    static void ShowPage(const std::string& url);

    /// Fetches that page into the window.
    void Initialize(int index) { StartTask(GetText(GetURL(index))); }

private:
    Task GetText(std::string url);

    Ref<Label> _content;
};

}  // namespace brimbo
