#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ravel::game {

// A string of the save record: may be null, as in the stored file.
using SaveString = std::optional<std::string>;

// A growable list of the save record, kept the way the save file stores one: an
// items array whose length is the capacity (entries from size on mean nothing),
// the size, and a version that counts changes. Lists may share one items array
// (every new empty list of a type shares the same empty array), and a list may
// be null (a field of an old record). It grows as the game's lists always have:
// capacity 4 on the first add, then doubling.
//
// Reading past the end (an old or edited save shorter than the game expects)
// gives the element's default instead of failing.
template <class T>
class SaveList {
public:
    using Items = std::vector<T>;

    // A new empty list: no items of its own yet, the type's shared empty array.
    static SaveList Empty() {
        SaveList l;
        l.items = SharedEmpty();
        return l;
    }
    // A new list filled by adding each value in turn.
    static SaveList Of(std::initializer_list<T> values) {
        SaveList l = Empty();
        for (const T& v : values) l.Add(v);
        return l;
    }
    static SaveList Null() {
        SaveList l;
        l.isNull = true;
        return l;
    }
    // The items array every new empty list of this type starts with.
    static const std::shared_ptr<Items>& SharedEmpty() {
        static const std::shared_ptr<Items> empty = std::make_shared<Items>();
        return empty;
    }

    bool isNull = false;
    std::shared_ptr<Items> items;  // length = capacity; never null unless isNull
    int32_t size = 0;
    int32_t version = 0;

    int Count() const { return isNull ? 0 : size; }
    int capacity() const { return items ? static_cast<int>(items->size()) : 0; }

    // Entry i, or fallback when i is outside the list.
    T Get(int i, T fallback = T{}) const {
        if (isNull || i < 0 || i >= size || !items || i >= static_cast<int>(items->size())) return fallback;
        return (*items)[static_cast<size_t>(i)];
    }
    // Sets entry i, first growing the list with defaults when it is too short.
    void Set(int i, T value) {
        if (i < 0) return;
        while (Count() <= i) Add(T{});
        Own();
        (*items)[static_cast<size_t>(i)] = std::move(value);
        ++version;
    }
    void Add(T value) {
        if (isNull) *this = Empty();
        if (size == capacity()) Grow(size == 0 ? 4 : size * 2);
        (*items)[static_cast<size_t>(size)] = std::move(value);
        ++size;
        ++version;
    }
    void RemoveAt(int i) {
        if (i < 0 || i >= Count()) return;
        Own();
        for (int k = i; k + 1 < size; ++k)
            (*items)[static_cast<size_t>(k)] = std::move((*items)[static_cast<size_t>(k + 1)]);
        --size;
        (*items)[static_cast<size_t>(size)] = T{};
        ++version;
    }
    void Clear() {
        if (isNull) return;
        if (size > 0) {
            Own();
            for (int k = 0; k < size; ++k) (*items)[static_cast<size_t>(k)] = T{};
        }
        size = 0;
        ++version;
    }
    // The valid entries, in order.
    std::vector<T> Values() const {
        std::vector<T> out;
        for (int i = 0; i < Count(); ++i) out.push_back(Get(i));
        return out;
    }

    // Same contents (null-ness, size and entries); capacity, version and
    // sharing are how the list is stored, not what it holds.
    bool operator==(const SaveList& o) const { return isNull == o.isNull && Values() == o.Values(); }

private:
    void Grow(int newCapacity) {
        auto bigger = std::make_shared<Items>(static_cast<size_t>(newCapacity));
        for (int k = 0; k < size; ++k) (*bigger)[static_cast<size_t>(k)] = (*items)[static_cast<size_t>(k)];
        items = std::move(bigger);
    }
    // Writes go to an array of this list's own, never to one it shares.
    void Own() {
        if (items.use_count() > 1 || items == SharedEmpty()) items = std::make_shared<Items>(*items);
    }
};

using IntList = SaveList<int32_t>;
using StringList = SaveList<SaveString>;

}  // namespace ravel::game
