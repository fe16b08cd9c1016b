#include "services/kuv/kuv_plugin.h"

#include "base/text.h"
#include "engine/scene/schema.h"
#include "online/outside/outside.h"
#include "services/answer.h"

namespace brimbo::Kuv {
namespace {

constexpr const char* PERMISSION_ANSWER = "onRequestPermission";

}  // namespace

void KuvPlugin::Describe(Schema& schema) {
    schema.Action(PERMISSION_ANSWER, &KuvPlugin::onRequestPermission);
}

KuvPlugin& KuvPlugin::instance() {
    if (AdoptOrCreate("KuvPlugin")) _instance->init();
    return *_instance;
}

void KuvPlugin::init() {
    if (!pluginObj) pluginObj = Outside().androidPlugin.get();
}

void KuvPlugin::setPluginDebug(bool debug) {
    if (!pluginObj) Outside().androidPlugin->setPluginDebug(debug);
}

std::string KuvPlugin::getKuvValue() const {
    return Plugin().getHashKey();
}

bool KuvPlugin::checkPermission(const std::string& permissionName) const {
    return Plugin().checkPermission(permissionName);
}

bool KuvPlugin::shouldShowRequestPermissionRationale(const std::string& permissionName) const {
    return Plugin().shouldShowRequestPermissionRationale(permissionName);
}

void KuvPlugin::requestPermission(const std::string& permissionNames, RequestPermissionResult resultDelegate) {
    _requestResultDelegate = std::move(resultDelegate);
    Plugin().requestPermission(Object().Name(), PERMISSION_ANSWER, permissionNames);
}

void KuvPlugin::onRequestPermission(std::string_view result) {
    const auto denied = result.empty() ? std::vector<std::string>() : Text::Split(result, ',');
    AnswerOnce(_requestResultDelegate, denied.empty(), denied);
}

AndroidPlugin& KuvPlugin::Plugin() const {
    if (!pluginObj) throw std::logic_error("KuvPlugin is used before its init");
    return *pluginObj;
}

}  // namespace brimbo::Kuv
