#pragma once

#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"

namespace brimbo::Kuv {

class KuvPlugin;

/// A demo of asking for the storage permissions, in the scene "kuvsample". Its button is called "btnRequest".
class kuvsample : public Component {
public:
    using Names = std::vector<std::string>;

    void requestPermission();

protected:
    void OnCreate() override;

private:
    Names checkPermission(const Names& names) const;
    Names getNeedDescriptionPermission(const Names& names) const;
    void showPermissionDescription(const Names& need);
    void requestPermission(const Names& names);
    static void onRequestPermissionResult(bool success, const Names& failed);
    static void showGameNotiQuit();

    Names _permissionNames{"android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE"};
    Ref<KuvPlugin> _kuvPlugin;
    Subscription _press;
};

}  // namespace brimbo::Kuv
