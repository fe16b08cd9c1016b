#include "services/kuv/kuvsample.h"

#include <fmt/format.h>

#include "engine/ui/controls/button.h"
#include "services/kuv/kuv_plugin.h"
#include "services/kuv/kuv_popups.h"

namespace brimbo::Kuv {

void kuvsample::OnCreate() {
    _kuvPlugin = &KuvPlugin::instance();
    _kuvPlugin->setPluginDebug(false);
    const Ref<Button> button = Ref(World::Find("btnRequest"))->Get<Button>();
    _press = button->Clicked().Connect([this] { requestPermission(); });
    _kuvPlugin->getKuvValue();
}

void kuvsample::requestPermission() {
    const Names need = checkPermission(_permissionNames);
    if (need.empty()) return onRequestPermissionResult(true, {});
    const Names explain = getNeedDescriptionPermission(need);
    if (explain.empty()) return requestPermission(need);
    Log::Debug("need description count for permission:  {}", explain.size());
    showPermissionDescription(need);
}

kuvsample::Names kuvsample::checkPermission(const Names& names) const {
    Log::Debug("checkPermission() ss");
    Names need;
    for (const std::string& name : names) {
        if (_kuvPlugin->checkPermission(name)) continue;
        Log::Debug("need permission : {}", name);
        need.push_back(name);
    }
    Log::Debug("checkPermission() ee request permission count : {}", need.size());
    return need;
}

kuvsample::Names kuvsample::getNeedDescriptionPermission(const Names& names) const {
    Log::Debug("getNeedDescriptionPermission() ss");
    Names explain;
    for (const std::string& name : names) {
        if (!_kuvPlugin->shouldShowRequestPermissionRationale(name)) continue;
        Log::Debug("shouldShowRequestPermissionRationale()  {}-True", name);
        explain.push_back(name);
    }
    Log::Debug("getNeedDescriptionPermission() ee result count : {}", explain.size());
    return explain;
}

// "Saving the game needs the permissions below; without them it cannot go on."
void kuvsample::showPermissionDescription(const Names& need) {
    std::string text = need.empty() ? "설명이 필요한 기능이 없습니다."
                                    : "게임 저장을 위해서 아래기능을 꼭 허용해야합니다.\n"
                                      "허용하지 않으면 게임을 진행 할 수없습니다.\n";
    for (const std::string& name : need) text += name + "\n";
    NotiPopup::create("안드로이드 권한 요구", text, [this, need] { requestPermission(need); });
}

void kuvsample::requestPermission(const Names& names) {
    Log::Debug("requestPermission() ss");
    if (names.empty()) return Log::Debug("is not request permission ");
    for (const std::string& name : names) Log::Debug("request permission : {}", name);
    _kuvPlugin->requestPermission(fmt::to_string(fmt::join(names, ",")), onRequestPermissionResult);
}

void kuvsample::onRequestPermissionResult(bool success, const Names&) {
    Log::Debug("requestPermission() {}", success ? "True" : "False");
    if (!success) showGameNotiQuit();
}

// "The permissions were refused; grant them in the application manager. The game ends."
void kuvsample::showGameNotiQuit() {
    NotiPopup::create("게임 종료",
                      "게임 진행에 필요한 권한이 거부되었습니다.\n"
                      "어플리케이션 관리자에서 권한을 허가해주세요.\n"
                      "게임을 종료합니다.",
                      World::Quit);
}

}  // namespace brimbo::Kuv
