#include "services/kuv/kuv_plugin.h"

#include "base/text.h"
#include "engine/scene/schema.h"
#include "online/outside/outside.h"
#include "services/answer.h"

namespace brimbo::Kuv {
namespace {

constexpr const char* PERMISSION_ANSWER = "onRequestPermission";

template <class JavaObject>
JavaObject& Fetched(JavaObject* object) {
    if (!object) throw std::logic_error("KuvPlugin is used before its init");
    return *object;
}

}  // namespace

void KuvPlugin::Describe(Schema& schema) {
    schema.Action(PERMISSION_ANSWER, &KuvPlugin::onRequestPermission);
}

KuvPlugin& KuvPlugin::instance() {
    if (AdoptOrCreate("KuvPlugin")) _instance->init();
    return *_instance;
}

void KuvPlugin::init() {
    if (pluginObj) return;
    pluginObj = &Outside().androidPlugin->getInstance();
    androidPermissionGrant = &pluginObj->getPermissionGrant();
    androidKuvValue = &pluginObj->getKuvValue();
}

void KuvPlugin::setPluginDebug(bool debug) {
    if (!pluginObj) Outside().androidPlugin->setPluginDebug(debug);
}

std::string KuvPlugin::getKuvValue() const {
    return Fetched(androidKuvValue).getHashKey();
}

bool KuvPlugin::checkPermission(const std::string& permissionName) const {
    return Fetched(androidPermissionGrant).checkPermission(permissionName);
}

bool KuvPlugin::shouldShowRequestPermissionRationale(const std::string& permissionName) const {
    return Fetched(androidPermissionGrant).shouldShowRequestPermissionRationale(permissionName);
}

void KuvPlugin::requestPermission(const std::string& permissionNames, RequestPermissionResult resultDelegate) {
    _requestResultDelegate = std::move(resultDelegate);
    Fetched(androidPermissionGrant).requestPermission(Object().Name(), PERMISSION_ANSWER, permissionNames);
}

void KuvPlugin::onRequestPermission(std::string_view result) {
    const auto denied = result.empty() ? std::vector<std::string>() : Text::Split(result, ',');
    AnswerOnce(_requestResultDelegate, denied.empty(), denied);
}

}  // namespace brimbo::Kuv
