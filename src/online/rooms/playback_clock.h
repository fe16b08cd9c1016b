#pragma once

namespace brimbo {

/// Says which moment of another player's clock to show. It runs just far enough behind their newest state that
/// the next one is usually here in time, and adjusts by running a little fast or slow, never by a visible step.
class PlaybackClock {
public:
    /// A state stamped `sentAt` on their clock came in at `arrivedAt` on ours. All in seconds.
    void Observe(double sentAt, double arrivedAt);
    void Advance(double now, double tickSeconds);

    double Time() const { return _now - _lag; }
    double NewestState() const { return _newest; }

private:
    double _transit = 0;  // average of arrivedAt - sentAt, which includes the difference between the clocks
    double _jitter = 0;   // average distance from that
    double _newest = -1;
    double _now = 0;
    double _lag = 0;
    bool _running = false;
};

}  // namespace brimbo
