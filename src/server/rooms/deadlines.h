#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace brimbo::server {

/// When each of a number of things falls due, kept in the order of time so that finding the due ones looks at no
/// other.
template <class Key>
class Deadlines {
public:
    void Set(const Key& key, double time) {
        Clear(key);
        _times.emplace(key, time);
        _queue.emplace(time, key);
    }

    void Clear(const Key& key) {
        const auto entry = _times.find(key);
        if (entry == _times.end()) return;
        _queue.erase({entry->second, key});
        _times.erase(entry);
    }

    /// What falls due first, if anything.
    std::optional<Key> Earliest() const {
        if (_queue.empty()) return std::nullopt;
        return _queue.begin()->second;
    }

    std::optional<double> EarliestTime() const {
        if (_queue.empty()) return std::nullopt;
        return _queue.begin()->first;
    }

    bool Contains(const Key& key) const { return _times.contains(key); }
    size_t Size() const { return _times.size(); }

    /// Forgets what has fallen due by then, and returns it, the earliest first.
    std::vector<Key> TakeDue(double now) {
        std::vector<Key> due;
        while (!_queue.empty() && _queue.begin()->first <= now) {
            due.push_back(_queue.begin()->second);
            _times.erase(due.back());
            _queue.erase(_queue.begin());
        }
        return due;
    }

private:
    std::map<Key, double> _times;
    std::set<std::pair<double, Key>> _queue;
};

}  // namespace brimbo::server
