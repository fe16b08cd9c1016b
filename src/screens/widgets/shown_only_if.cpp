/*
 * Hides objects at creation when their condition fails. None of these components shows an object
 * again, so a later change of language or link has no effect here.
 */
#include "screens/widgets/shown_only_if.h"

#include "engine/scene/schema.h"
#include "foundation/text/string_manager.h"

namespace brimbo {

void KoreaOnlyUI::OnCreate() {
    if (StringManager::GetLanguage() != SystemLanguage::KOREAN) Object().SetActive(false);
}

void LinkOnlyUI::Describe(Schema& schema) {
    schema.Field("link", &LinkOnlyUI::_link);
}

void LinkOnlyUI::OnCreate() {
    if (Device::Link(_link).empty()) Object().SetActive(false);
}

void SafeAreaUI::OnCreate() {
    Object().SetActive(false);
}

}  // namespace brimbo
