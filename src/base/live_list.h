#pragma once

#include <algorithm>
#include <vector>

namespace brimbo {

/// A list of things that live elsewhere, in the order they joined, which may change while it is walked: a walk skips
/// what was removed meanwhile and does not reach what was added. Members remove themselves before they die.
template <class T>
class LiveList {
public:
    void Add(T* item) { _items.push_back(item); }

    void Remove(T* item) {
        const auto slot = std::find(_items.rbegin(), _items.rend(), item);
        if (slot == _items.rend()) return;
        *slot = nullptr;
        _hasGaps = true;
        CloseGaps();
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(*this);
        for (size_t i = 0, count = _items.size(); i < count; ++i) {
            if (T* item = _items[i]) visit(*item);
        }
    }

    bool Empty() const {
        return std::none_of(_items.begin(), _items.end(), [](T* item) { return item; });
    }

private:
    struct Walk {
        explicit Walk(LiveList& walked) : list(walked) { ++list._walks; }
        ~Walk() {
            --list._walks;
            list.CloseGaps();
        }
        LiveList& list;
    };

    void CloseGaps() {
        if (_walks > 0 || !_hasGaps) return;
        std::erase(_items, nullptr);
        _hasGaps = false;
    }

    std::vector<T*> _items;
    int _walks = 0;
    bool _hasGaps = false;
};

}  // namespace brimbo
