#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// A small dictionary that keeps its entries in the order in which they were added. Its JSON form is the two parallel
/// lists "_keys" and "_values".
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : mEntries(entries) {}

    /// The value under `key`, or null.
    const Value* Find(const Key& key) const {
        const auto found = std::ranges::find(mEntries, key, &Entry::first);
        return found == mEntries.end() ? nullptr : &found->second;
    }

    /// The value under `key`, added at the end when absent.
    Value& operator[](const Key& key) {
        const auto found = std::ranges::find(mEntries, key, &Entry::first);
        return found == mEntries.end() ? mEntries.emplace_back(key, Value()).second : found->second;
    }

    void clear() { mEntries.clear(); }
    bool empty() const { return mEntries.empty(); }
    std::size_t size() const { return mEntries.size(); }
    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> mEntries;
};
