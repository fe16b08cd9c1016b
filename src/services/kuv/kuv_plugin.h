#pragma once

#include "foundation/manager.h"
#include "online/outside/android_plugin.h"

namespace brimbo::Kuv {

/// The bridge to the maker's Android plug-in: the build's hash key, and permissions.
class KuvPlugin : public Manager<KuvPlugin> {
public:
    using RequestPermissionResult = std::function<void(bool success, const std::vector<std::string>& failPermission)>;

    static void Describe(Schema& schema);
    static KuvPlugin& instance();

    void init();
    /// Acts only before init, so only on a bridge that was placed in a scene.
    void setPluginDebug(bool debug);

    std::string getKuvValue() const;

    bool checkPermission(const std::string& permissionName) const;
    bool shouldShowRequestPermissionRationale(const std::string& permissionName) const;
    /// The names are comma-separated. A second request takes over the answer of the first.
    void requestPermission(const std::string& permissionNames, RequestPermissionResult resultDelegate);
    /// The plug-in's answer: the denied names, comma-separated.
    void onRequestPermission(std::string_view result);

private:
    AndroidPlugin* pluginObj = nullptr;
    AndroidPlugin::PermissionGrant* androidPermissionGrant = nullptr;
    AndroidPlugin::KuvValue* androidKuvValue = nullptr;
    RequestPermissionResult _requestResultDelegate;
};

}  // namespace brimbo::Kuv
