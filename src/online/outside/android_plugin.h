#pragma once

#include <string>

namespace brimbo {

/// The methods of the maker's Android classes "com.kuv.kuvplugin.KuvPlugin" and "com.wendlow.utils.XqUtils".
class AndroidPlugin {
public:
    virtual ~AndroidPlugin() = default;

    virtual void setPluginDebug(bool debug) = 0;
    /// Identifies the signed build. It may end in a line feed.
    virtual std::string getHashKey() const = 0;

    virtual bool checkPermission(const std::string& name) const = 0;
    virtual bool shouldShowRequestPermissionRationale(const std::string& name) const = 0;
    /// `names` is comma-separated. Later the scene object called `receiver` gets the action `method`, with the denied
    /// names in the same form.
    virtual void requestPermission(const std::string& receiver, const std::string& method,
                                   const std::string& names) = 0;

    virtual std::string DeviceUniqueId() const = 0;
    /// The device's ISO country code.
    virtual std::string GetCountry() const = 0;
};

}  // namespace brimbo
