#include "game/core/save/SaveWriter.h"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/text/Utf8.h"
#include "game/core/SaveCodec.h"
#include "game/core/save/ByteWriter.h"
#include "game/core/save/Nrbf.h"
#include "game/core/save/SaveField.h"

// The serializer's output for this record, record for record:
//
//   header (root 1, header -1, version 1.0); the library record (id 2); the
//   SaveData class record (id 1) with the names, binary types and extra type
//   information of all 82 members, then their values inline: primitives as
//   they are, a string as a string record with the next id (or a reference
//   when the same text was written before, or null), a list as a reference
//   carrying the next id (or null).
//
//   Then the lists in member order: the first of each element type as a
//   system-class record with its metadata, the later ones as a class-with-id
//   record pointing at that first one. Each list's _items is a reference: a
//   new id when its array is met for the first time, the same id again for an
//   array it shares (every new empty list of a type shares one array).
//
//   Then the arrays in the order their ids were given: Int32 arrays whole,
//   string arrays entry by entry, each string new (next id) or a reference,
//   nulls grouped in runs; then the end record.
//
// The numbering: the serializer looks every string, list and array up as it
// meets it, and every lookup takes the next number, whether the object is new
// (the number becomes its id) or not (the number is spent and the reference
// names the old id) - except a lookup of the very object looked up just
// before, which takes nothing. So a name repeated right after itself costs
// no number, one repeated later costs one.
//
// Text is what decides whether two strings are the same: the game's strings
// come from its tables of names, where equal text is one string.

namespace ravel::game {

namespace {

using namespace nrbf;

std::vector<uint8_t> MakeRootPrelude() {
    const auto& fields = SaveField::All();
    ByteWriter w;
    w.U8(kHeader);
    w.I32(kRootId);
    w.I32(-1);
    w.I32(1);
    w.I32(0);
    w.U8(kLibrary);
    w.I32(kLibraryId);
    w.Lps(SaveCodec::kLibraryName);
    w.U8(kClassWithMembersAndTypes);
    w.I32(kRootId);
    w.Lps(kRootClass);
    w.I32(static_cast<int32_t>(fields.size()));
    for (const SaveField& f : fields) w.Lps(f.name);
    for (const SaveField& f : fields) w.U8(f.shape().binaryType);
    for (const SaveField& f : fields) {
        const SaveField::Shape s = f.shape();
        if (s.binaryType == kPrimitive) w.U8(s.primitive);
        if (s.binaryType == kSystemClass) w.Lps(s.className);
    }
    w.I32(kLibraryId);
    return std::move(w.bytes());
}

// A list class record's metadata, after its object id.
std::vector<uint8_t> MakeListMetadata(bool strings) {
    ByteWriter w;
    w.Lps(strings ? kStringListClass : kIntListClass);
    w.I32(3);
    for (const char* name : kListMembers) w.Lps(name);
    w.U8(strings ? kStringArray : kPrimitiveArray);
    w.U8(kPrimitive);
    w.U8(kPrimitive);
    if (!strings) w.U8(kInt32);
    w.U8(kInt32);
    w.U8(kInt32);
    return std::move(w.bytes());
}

class Writer {
public:
    std::vector<uint8_t> Run(const SaveData& r) {
        out_.Bytes(SaveWriter::Prelude());
        for (const SaveField& f : SaveField::All()) {
            std::visit([&](auto m) { Member(r.*m); }, f.member);
        }
        for (const List& l : lists_) WriteList(l);
        for (const Array& a : arrays_) WriteArray(a);
        out_.U8(kMessageEnd);
        return std::move(out_.bytes());
    }

private:
    struct List {
        const void* list;
        bool strings;
        int32_t id;
    };
    struct Array {
        const void* items;  // IntList::Items or StringList::Items
        bool strings;
        int32_t id;
    };
    // The id of the object met now (its text, or its address), and whether
    // it is new; lookups as the serializer counts them (see the top).
    std::pair<int32_t, bool> LookUp(std::string_view text) {
        if (lastWasText_ && text == lastText_) return {lastId_, false};
        auto [it, isNew] = strings_.try_emplace(text, next_);
        ++next_;
        Remember(true, text, nullptr, it->second);
        return {it->second, isNew};
    }
    std::pair<int32_t, bool> LookUp(const void* object) {
        if (!lastWasText_ && object == lastObject_) return {lastId_, false};
        int32_t id = next_;
        bool isNew = true;
        for (const Array& a : arrays_) {
            if (a.items == object) {
                id = a.id;
                isNew = false;
            }
        }
        ++next_;
        Remember(false, {}, object, id);
        return {id, isNew};
    }
    void Remember(bool text, std::string_view t, const void* object, int32_t id) {
        lastWasText_ = text;
        lastText_ = t;
        lastObject_ = object;
        lastId_ = id;
    }

    void Member(int64_t v) { out_.I64(v); }
    void Member(int32_t v) { out_.I32(v); }
    void Member(float v) { out_.F32(v); }
    void Member(bool v) { out_.U8(v ? 1 : 0); }
    void Member(const SaveString& s) { String(s); }
    template <class T>
    void Member(const SaveList<T>& l) {
        if (l.isNull) {
            out_.U8(kObjectNull);
            return;
        }
        const int32_t id = LookUp(static_cast<const void*>(&l)).first;
        out_.U8(kMemberReference);
        out_.I32(id);
        lists_.push_back({&l, std::is_same_v<T, SaveString>, id});
    }

    void String(const SaveString& s) {
        if (!s) {
            out_.U8(kObjectNull);
            return;
        }
        std::string_view text = *s;
        if (Utf8::FirstInvalid(text) != std::string_view::npos) text = repaired_.emplace_back(Utf8::Repaired(text));
        const auto [id, isNew] = LookUp(text);
        if (isNew) {
            out_.U8(kObjectString);
            out_.I32(id);
            out_.Lps(text);
        } else {
            out_.U8(kMemberReference);
            out_.I32(id);
        }
    }

    template <class T>
    void ListBody(const SaveList<T>& l) {
        const void* items = l.items ? l.items.get() : SaveList<T>::SharedEmpty().get();
        const auto [itemsId, isNew] = LookUp(items);
        if (isNew) arrays_.push_back({items, std::is_same_v<T, SaveString>, itemsId});
        out_.U8(kMemberReference);
        out_.I32(itemsId);
        // A list never claims more entries than its array holds.
        out_.I32(l.size < 0 ? 0 : std::min(l.size, l.capacity()));
        out_.I32(l.version);
    }

    void WriteList(const List& l) {
        int32_t& first = l.strings ? firstStringList_ : firstIntList_;
        if (first == 0) {
            first = l.id;
            out_.U8(kSystemClassWithMembersAndTypes);
            out_.I32(l.id);
            out_.Bytes(SaveWriter::ListMetadata(l.strings));
        } else {
            out_.U8(kClassWithId);
            out_.I32(l.id);
            out_.I32(first);
        }
        if (l.strings) {
            ListBody(*static_cast<const StringList*>(l.list));
        } else {
            ListBody(*static_cast<const IntList*>(l.list));
        }
    }

    void WriteArray(const Array& a) {
        if (!a.strings) {
            const auto& items = *static_cast<const IntList::Items*>(a.items);
            out_.U8(kArraySinglePrimitive);
            out_.I32(a.id);
            out_.I32(static_cast<int32_t>(items.size()));
            out_.U8(kInt32);
            out_.Int32s(items.data(), items.size());
            return;
        }
        const auto& items = *static_cast<const StringList::Items*>(a.items);
        out_.U8(kArraySingleString);
        out_.I32(a.id);
        out_.I32(static_cast<int32_t>(items.size()));
        int32_t nulls = 0;
        for (const SaveString& s : items) {
            if (!s) {
                ++nulls;
                continue;
            }
            NullRun(nulls);
            nulls = 0;
            String(s);
        }
        NullRun(nulls);
    }

    void NullRun(int32_t n) {
        if (n == 0) return;
        if (n == 1) {
            out_.U8(kObjectNull);
        } else if (n < kShortNullRunLimit) {
            out_.U8(kObjectNullMultiple256);
            out_.U8(static_cast<uint8_t>(n));
        } else {
            out_.U8(kObjectNullMultiple);
            out_.I32(n);
        }
    }

    ByteWriter out_{4096};
    int32_t next_ = kLibraryId + 1;
    int32_t firstIntList_ = 0;
    int32_t firstStringList_ = 0;
    std::vector<List> lists_;
    std::vector<Array> arrays_;
    std::unordered_map<std::string_view, int32_t> strings_;
    bool lastWasText_ = false;
    std::string_view lastText_;
    const void* lastObject_ = nullptr;
    int32_t lastId_ = 0;
    std::deque<std::string> repaired_;  // repaired copies of ill-formed strings, kept for strings_' keys
};

}  // namespace

std::vector<uint8_t> SaveWriter::Write(const SaveData& record) { return Writer().Run(record); }

const std::vector<uint8_t>& SaveWriter::Prelude() {
    static const std::vector<uint8_t> bytes = MakeRootPrelude();
    return bytes;
}

const std::vector<uint8_t>& SaveWriter::ListMetadata(bool strings) {
    static const std::vector<uint8_t> bytes[2] = {MakeListMetadata(false), MakeListMetadata(true)};
    return bytes[strings];
}

}  // namespace ravel::game
