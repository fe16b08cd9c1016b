/*
 * Answers the game's Android calls on a desktop. One object serves as the plug-in and both of its
 * helpers, and a small player and utility class supply the device's id and country. Permission
 * requests are answered without asking anyone: granted, unless the PERMISSIONS fault is on.
 */
#include <map>

#include "base/text.h"
#include "engine/os/device.h"
#include "engine/scene/action.h"
#include "engine/scene/world.h"
#include "online/outside/outside.h"
#include "online/outside/stand_ins.h"

namespace brimbo::StandIns {
namespace {

// Like a phone, it starts with nothing granted and wants an explanation for what was once denied.
class DesktopPlugin final : public AndroidPlugin, AndroidPlugin::PermissionGrant, AndroidPlugin::KuvValue {
public:
    // The helpers are this same object, so references to them last exactly as long as the plug-in.
    AndroidPlugin& getInstance() override { return *this; }
    AndroidPlugin::PermissionGrant& getPermissionGrant() override { return *this; }
    AndroidPlugin::KuvValue& getKuvValue() override { return *this; }
    void setPluginDebug(bool debug) override { Record("plug-in", debug ? "debug on" : "debug off"); }
    std::string getHashKey() const override { return "desktop\n"; }

    bool checkPermission(const std::string& name) const override { return Answered(name, true); }
    bool shouldShowRequestPermissionRationale(const std::string& name) const override { return Answered(name, false); }

    void requestPermission(const std::string& receiver, const std::string& method, const std::string& names) override {
        World::Post([=, this] {
            const bool granted = !Fails(OUTSIDE_FAULT::PERMISSIONS);
            // All names in one request share one outcome. It is stored before the action goes out,
            // so a receiver that checks again at once sees the new state.
            for (const std::string& name : Text::Split(names, ',')) _answers[name] = granted;
            // The receiver is looked up only now; if it has gone, the answers still stand. An
            // empty list means that nothing was denied.
            if (SceneObject* object = World::Find(receiver)) SendAction(*object, {method, granted ? "" : names});
        });
    }

private:
    // A name never asked for matches neither answer, so both public checks return false. After a
    // denial, checkPermission gives false and the rationale check true; after a grant it is the
    // other way round.
    bool Answered(const std::string& name, bool granted) const {
        return _answers.contains(name) && _answers.at(name) == granted;
    }

    std::map<std::string, bool> _answers;
};

class DesktopPlayer final : public AndroidPlayer {
public:
    const AndroidActivity& currentActivity() const override { return _activity; }
    // Without a stored id the result is empty, so callers must cope with that.
    std::string DeviceUniqueId() const override { return KeptSecret("device-id").value_or(""); }

private:
    AndroidActivity _activity;
};

class DesktopUtils final : public AndroidUtils {
public:
    std::string GetCountry(const AndroidActivity&) const override { return Device::Country(); }
};

}  // namespace

void AddAndroidPlugin(OutsideServices& services) {
    services.androidPlugin = std::make_unique<DesktopPlugin>();
    services.androidPlayer = std::make_unique<DesktopPlayer>();
    services.androidUtils = std::make_unique<DesktopUtils>();
}

}  // namespace brimbo::StandIns
