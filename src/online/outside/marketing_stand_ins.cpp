/*
 * Acts as the analytics, live-ops and push services on a desktop, turning requests into log lines
 * through Record. Faults are looked up with Fails on the call or in the posted task, so switching
 * one on changes the behaviour of services that already exist. Answers to RequestPopups and
 * Register go through World::Post instead of being called directly from the request. AddMarketing
 * hands one of each to the services, which own them.
 */
#include "base/signal.h"
#include "engine/scene/world.h"
#include "online/outside/outside.h"
#include "online/outside/stand_ins.h"
#include "protocol/cipher/secrets.h"

namespace brimbo::StandIns {
namespace {

class LoggedAnalytics final : public AnalyticsSdk {
public:
    void Send(std::string_view event, const Parameters& parameters) override {
        std::string line(event);
        // Pairs follow the event in the map's order: event "win" with level=3 and stars=2 becomes
        // "win level=3 stars=2".
        for (const auto& [name, value] : parameters) line += fmt::format(" {}={}", name, value);
        if (!Fails(OUTSIDE_FAULT::ANALYTICS)) Record("analytics", line);
    }
};

class LoggedLiveOps final : public LiveOpsSdk {
public:
    void Initialize() override { Note("initialised"); }
    void Enable(bool on) override { Note(on ? "enabled" : "disabled"); }
    void StartSession() override { Note("session started"); }
    void EndSession() override { Note("session ended"); }
    void Resume() override { Note("resumed"); }
    void UserId(const std::string& id) override { Note("user " + id); }
    // Only the fact is logged; the token itself stays out of the log.
    void PushToken(const std::string&) override { Note("push token registered"); }

    void NotificationOptions(PRIORITY priority, VISIBILITY visibility) override {
        Note(fmt::format("notifications are {} and {}", priority == PRIORITY::HIGH ? "urgent" : "quiet",
                         visibility == VISIBILITY::PUBLIC ? "public" : "private"));
    }

    void AddPopupHandler(std::function<void(bool)> handler) override {
        _popupsReady.ConnectForever(std::move(handler));
    }
    void RequestPopups() override {
        // The fault is tested when the task runs, so a change made after the request still decides
        // the answer. The task holds a bare `this`, which must still exist by then.
        World::Post([this] { _popupsReady.Raise(!Fails(OUTSIDE_FAULT::LIVE_OPS)); });
    }
    void ShowPopups(const std::string& space) override { Note("popups of " + space); }

private:
    static void Note(const std::string& event) {
        // Passing every logged live-ops event through here lets one fault silence them all.
        // RequestPopups does not come this way and still answers, with false.
        if (!Fails(OUTSIDE_FAULT::LIVE_OPS)) Record("live-ops", event);
    }

    Signal<bool> _popupsReady;
};

class LoggedPush final : public PushSdk {
public:
    void Register(TextHandler onToken, TextHandler) override {
        constexpr size_t TOKEN_DIGITS = 32;
        // Throwing first means that a failed registration logs nothing and posts no token.
        if (Fails(OUTSIDE_FAULT::PUSH)) throw std::runtime_error("this device has no push service");
        Record("push", "registered");
        // Each registration makes a new token and keeps none. The task has its own copy of
        // `onToken`, which must not be empty, since it is called unchecked.
        World::Post([onToken] { onToken(SecureRandomHex(TOKEN_DIGITS)); });
    }
    void Subscribe(const std::string& topic) override { Record("push", "subscribed to " + topic); }
    void Unsubscribe(const std::string& topic) override { Record("push", "unsubscribed from " + topic); }
};

}  // namespace

void AddMarketing(OutsideServices& services) {
    services.analytics = std::make_unique<LoggedAnalytics>();
    services.liveOps = std::make_unique<LoggedLiveOps>();
    services.push = std::make_unique<LoggedPush>();
}

}  // namespace brimbo::StandIns
