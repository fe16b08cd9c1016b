#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace brimbo {

/// A map that is walked in insertion order. Lookups are linear: it is for the game's tables of a few dozen entries.
/// Adding or removing an entry moves the others, so keep no pointer across that.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null when the key is absent.
    template <class K>
    const Value* Find(const K& key) const {
        const auto entry = std::find_if(begin(), end(), [&](const Entry& each) { return each.first == key; });
        return entry == end() ? nullptr : &entry->second;
    }
    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    /// False, and no change, when the key is already there.
    bool Add(Key key, Value value) {
        if (Contains(key)) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }
    template <class K>
    bool Remove(const K& key) {
        return std::erase_if(_entries, [&](const Entry& each) { return each.first == key; }) > 0;
    }
    void Clear() { _entries.clear(); }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace brimbo
