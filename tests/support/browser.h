#pragma once

#include <string>
#include <vector>

#include "engine/os/device.h"

namespace brimbo {

/// Notes the addresses that the game asks the device to open.
class Browser {
public:
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
    Subscription _requests = Device::UrlOpened().Connect([this](const std::string& url) { _opened.push_back(url); });
};

}  // namespace brimbo
