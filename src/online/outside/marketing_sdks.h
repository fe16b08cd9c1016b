// What the game asks of the analytics, live-ops and push services. Events arrive on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/ordered_map.h"

namespace brimbo {

class AnalyticsSdk {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    virtual ~AnalyticsSdk() = default;

    virtual void Send(std::string_view event, const Parameters& parameters) = 0;
};

class LiveOpsSdk {
public:
    enum class PRIORITY { NORMAL, HIGH };
    enum class VISIBILITY { PRIVATE, PUBLIC };

    virtual ~LiveOpsSdk() = default;

    virtual void Initialize() = 0;
    virtual void Enable(bool on) = 0;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
    virtual void Resume() = 0;
    virtual void UserId(const std::string& id) = 0;
    virtual void PushToken(const std::string& token) = 0;
    virtual void NotificationOptions(PRIORITY priority, VISIBILITY visibility) = 0;

    /// Every handler hears every later answer to RequestPopups.
    virtual void AddPopupHandler(std::function<void(bool ready)> handler) = 0;
    virtual void RequestPopups() = 0;
    virtual void ShowPopups(const std::string& space) = 0;
};

class PushSdk {
public:
    using TextHandler = std::function<void(const std::string&)>;

    virtual ~PushSdk() = default;

    /// Throws where the device has no push service. `onMessage` gets the sender.
    virtual void Register(TextHandler onToken, TextHandler onMessage) = 0;
    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;
};

}  // namespace brimbo
