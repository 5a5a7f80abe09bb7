#pragma once

#include <stdexcept>

#include "platform/Reflection.h"

/// A data asset of records that are looked up by one of their integer fields.
template <Described T>
class BNDataTable {
public:
    std::vector<T> records;
    std::string primaryKeyName;

    /// The first record with that key, or null.
    const T* GetRecord(int key) const {
        const int index = GetRecordIndex(key);
        return index < 0 ? nullptr : &records[index];
    }

    /// -1 if there is none.
    int GetRecordIndex(int key) const { return NormalSearch(0, Count(), key); }

    /// Every record with that key, of a table that is sorted by it: from the one that was found downwards, without
    /// it, and then upwards from it.
    std::vector<const T*> GetRecords(int key) const {
        std::vector<const T*> found;
        const int hit = BinarySearch(0, Count(), key);
        if (hit < 0) return found;
        for (int i = hit - 1; i >= 0 && KeyAt(i) == key; --i) found.push_back(&records[i]);
        for (int i = hit; i < Count() && KeyAt(i) == key; ++i) found.push_back(&records[i]);
        return found;
    }

    int NormalSearch(int index, int length, int key) const {
        CheckRange(index, length);
        for (int i = index; i < index + length; ++i) {
            if (KeyAt(i) == key) return i;
        }
        return -1;
    }

    /// Without a match, the complement of the place where the key would belong.
    int BinarySearch(int index, int length, int key) const {
        CheckRange(index, length);
        int low = index;
        for (int high = index + length - 1; low <= high;) {
            const int middle = low + (high - low) / 2;
            if (KeyAt(middle) == key) return middle;
            if (KeyAt(middle) > key) {
                high = middle - 1;
            } else {
                low = middle + 1;
            }
        }
        return ~low;
    }

    int Count() const { return static_cast<int>(records.size()); }

private:
    void CheckRange(int index, int length) const {
        if (index < 0) throw std::out_of_range("index is less than the lower bound of array.");
        if (length < 0) throw std::out_of_range("Value has to be >= 0.");
        if (Count() - length < index) {
            throw std::invalid_argument("index and length do not specify a valid range in array.");
        }
    }

    int KeyAt(int index) const {
        if (!primaryKeyInfo) {
            ForEachField<T>([this](std::string_view name, auto field) {
                if constexpr (std::same_as<decltype(field), int T::*>) {
                    if (name == primaryKeyName) primaryKeyInfo = field;
                }
            });
        }
        if (!primaryKeyInfo) ThrowUnknown("integer field", primaryKeyName);
        return records[index].*primaryKeyInfo;
    }

    mutable int T::*primaryKeyInfo = nullptr;

    BOOST_DESCRIBE_CLASS(BNDataTable, (), (records, primaryKeyName), (), ())
};
