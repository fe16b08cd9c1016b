#pragma once

#include <functional>
#include <string>

namespace brimbo {

using PlatformCallback = std::function<void(bool success)>;
using PlatformResultCallback = std::function<void(bool success, const std::string& result)>;
using FacebookLoginCallback = std::function<void(bool success)>;

}  // namespace brimbo
