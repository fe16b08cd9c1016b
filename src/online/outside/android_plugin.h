// What the game asks of Android and of the maker's classes there. The methods keep their Java names.
#pragma once

#include <string>

namespace brimbo {

/// The support library's Java half.
class AndroidPlugin {
public:
    class PermissionGrant {
    public:
        virtual bool checkPermission(const std::string& name) const = 0;
        virtual bool shouldShowRequestPermissionRationale(const std::string& name) const = 0;
        /// `names` is comma-separated. Later the scene object called `receiver` gets the action `method`, with the
        /// denied names in the same form.
        virtual void requestPermission(const std::string& receiver, const std::string& method,
                                       const std::string& names) = 0;

    protected:
        ~PermissionGrant() = default;
    };

    class KuvValue {
    public:
        /// Identifies the signed build. It may end in a line feed.
        virtual std::string getHashKey() const = 0;

    protected:
        ~KuvValue() = default;
    };

    virtual ~AndroidPlugin() = default;

    // These two are static in Java.
    virtual AndroidPlugin& getInstance() = 0;
    virtual void setPluginDebug(bool debug) = 0;

    virtual PermissionGrant& getPermissionGrant() = 0;
    virtual KuvValue& getKuvValue() = 0;
};

/// A handle that the game only passes on.
struct AndroidActivity {};

/// The class that runs the game on the device.
class AndroidPlayer {
public:
    virtual ~AndroidPlayer() = default;
    virtual const AndroidActivity& currentActivity() const = 0;
    virtual std::string DeviceUniqueId() const = 0;
};

/// The game's own Java utilities.
class AndroidUtils {
public:
    virtual ~AndroidUtils() = default;
    /// The device's ISO country code.
    virtual std::string GetCountry(const AndroidActivity& activity) const = 0;
};

}  // namespace brimbo
