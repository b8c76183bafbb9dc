/*
 * Turns the bytes of a save file into a SaveData, or throws SaveReadFailure where the data breaks
 * the format. Reader goes through the input once, front to back: Run checks the metadata, reads
 * plain values straight into the record, and notes a list member by its object id only, since
 * lists and their arrays come later in the stream. Define and Refer keep the table of object ids
 * that ties these parts together. After the end record CheckComplete verifies references and
 * sizes, and only then does Assemble build the lists.
 */
#include "game/core/save/SaveReader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/text/Utf8.h"
#include "game/core/SaveCodec.h"
#include "game/core/save/ByteReader.h"
#include "game/core/save/Nrbf.h"
#include "game/core/save/SaveField.h"
#include "game/core/save/SaveWriter.h"

// What the reader accepts, in this order:
//
//   the header; the library record naming the game's library; the SaveData
//   class record with exactly the 82 members, names, types and order of the
//   record (or the 81 of a record saved before gunReward existed), and their
//   values; then, in any order, one record for each list
//   and each array that something before it refers to (a list or array that
//   nothing refers to yet is refused, which also bounds how many there can
//   be); the end record, and nothing after it.
//
// Every object id is positive and used once (the library's id included, as
// the serializer numbers it with the objects). A string reference points back
// to a string already read; a list belongs to one member; an items array may
// be shared by lists of its element type. Lengths are checked against the
// bytes that remain before anything is allocated for them: an Int32 array
// needs its four bytes per entry; a string array may pack long runs of nulls
// into a few bytes, so it may be longer than what remains only up to
// kMaxPackedStringEntries.

namespace ravel::game {

namespace {

using namespace nrbf;
using What = ByteReader::What;

// A string array may hold this many entries even when fewer bytes remain
// (null runs). Far beyond any list the game keeps, small enough to allocate.
constexpr int32_t kMaxPackedStringEntries = 1 << 16;

// Shared by both forms of StringValue, so that a missing byte and a wrong record kind are reported
// in the same words.
constexpr const char* kStringExpected = "a string record, null or a reference to a string read earlier";

// What an object id can stand for. The kind is fixed when the id is first seen, in a reference or
// in its own record, and later uses of the id must agree with it.
enum class Kind : uint8_t { Library, Root, String, IntList, StringList, IntArray, StringArray };

// Words for failure messages, made to follow "object 7 is". The switch has no default, so that a
// compiler can warn when a new kind lacks its words.
const char* KindName(Kind k) {
    switch (k) {
        case Kind::Library:
            return "the library record";
        case Kind::Root:
            return "the SaveData record";
        case Kind::String:
            return "a string";
        case Kind::IntList:
            return "a list of Int32";
        case Kind::StringList:
            return "a list of String";
        case Kind::IntArray:
            return "an array of Int32";
        case Kind::StringArray:
            return "an array of String";
    }
    // Reached only with a value outside the enum, as the cases cover its seven kinds.
    return "";
}

// For failure messages. The callers pass the type they expect, not the byte found in the file.
const char* BinaryTypeName(uint8_t t) {
    switch (t) {
        case kPrimitive:
            return "Primitive";
        case kString:
            return "String";
        case kSystemClass:
            return "SystemClass";
        case kStringArray:
            return "StringArray";
        case kPrimitiveArray:
            return "PrimitiveArray";
        default:
            return "?";
    }
}

// As BinaryTypeName, for the second type byte that a Primitive member has.
const char* PrimitiveName(uint8_t t) {
    switch (t) {
        case kBoolean:
            return "Boolean";
        case kInt32:
            return "Int32";
        case kInt64:
            return "Int64";
        case kSingle:
            return "Single";
        default:
            return "?";
    }
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Reads one file and is then spent, as Run moves the record out. The strings it collects are views
// into the input, so the input must stay in place until Run returns; the record gets its own
// copies.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : in_(bytes) {
        // Starting room only, to save regrowth; these numbers are no limits.
        strings_.reserve(64);
        lists_.reserve(16);
        listMembers_.reserve(16);
        referenced_.reserve(32);
    }

    // The steps follow the stream, and each needs the ones before it: values can be read once the
    // member list is known, list records once members have referred to them, and the lists can be
    // built once CheckComplete has passed.
    SaveData Run() {
        // Nearly every file starts with the very bytes we write; anything else
        // is read piece by piece, to say where it differs.
        const std::vector<const SaveField*>* fields = &MembersNow();
        // Skip moves on only when the whole prelude matches, so after a mismatch Header still
        // starts at offset 0. A match leaves the input at the first value, just where RootMetadata
        // would.
        if (in_.Skip(SaveWriter::Prelude())) {
            rootId_ = kRootId;
            libraryId_ = kLibraryId;
            // The two ids must be entered here as on the long way, or a later object could take id
            // 1 or 2 unnoticed. The offsets serve messages: the header fills 17 bytes and the
            // library record's kind one more, so its id is at 18.
            Define(kLibraryId, Kind::Library, 18);  // where the prelude holds the two ids
            // The library name lies between the two ids, so a name of another length would move
            // the root's id away from 88.
            Define(kRootId, Kind::Root, 88);
        } else {
            // The order matters: RootMetadata compares with the root id from Header and the
            // library id from Library.
            Header();
            Library();
            fields = &RootMetadata();
        }
        // The type of the member pointer picks the RootValue overload, so the bytes taken follow
        // the field's C++ type. The template overload takes the two list types.
        for (const SaveField* f : *fields) std::visit([&](auto m) { RootValue(*f, m); }, f->member);
        // The two member lists are told apart by address. No RootValue call has touched gunReward
        // in this case, so without this line it would keep the default of a new SaveData.
        if (fields == &MembersBeforeGunReward()) record_.gunReward = IntList::Null();
        while (TopLevelRecord()) {}
        if (in_.Remaining() > 0) FailSaveRead(in_.Offset(), "the end of the data after the end record");
        // Must come before Assemble, which follows ids into the tables without testing that they
        // are there.
        CheckComplete();
        return Assemble();
    }

private:
    // Who refers to an object, for messages: e.g. "member " "gold".
    struct Referrer {
        // Both parts are borrowed, not copied. A Referrer kept in an Object must point to lasting
        // text, such as the names in SaveField::All. One made from a local string, as for array
        // entries, may only go to StringValue, which does not keep it.
        const char* of;
        std::string_view name;
        std::string Text() const { return std::string(of) + std::string(name); }
    };
    // The state of one id. Refer adds it with written false and a referrer, Define with written
    // true. An object first seen in a reference becomes written when its record turns up.
    struct Object {
        Kind kind = Kind::Library;
        bool written = false;
        uint32_t index = 0;  // into strings_, lists_, intArrays_ or stringArrays_ once written
        size_t offset = 0;   // where it was written, or first referred to
        Referrer referrer{"", {}};
    };
    // A list as its own record gives it. Its array may come later in the stream, so the size is
    // kept, with its offset, until it can be compared with the array's length.
    struct ListRecord {
        Referrer member;
        int32_t itemsId = 0;
        int32_t size = 0;
        int32_t version = 0;
        size_t sizeOffset = 0;
    };
    // A list member still waiting for its value, which Assemble stores.
    struct ListMember {
        const SaveField* field;
        int32_t id;  // 0: null
    };

    // Objects by id: open addressing, as the ids of a file are few.
    class ObjectTable {
    public:
        // The slot count must stay a power of two, as Hash and the probing use it as a mask. Grow
        // keeps it so by doubling.
        ObjectTable() : slots_(64) {}

        // The search ends because Add keeps at least half of the slots free. An unknown id gives
        // null, except 0, which matches a free slot: the object there has written false, so
        // StringValue treats it as missing. The pointer holds until the next Add, which may move
        // the slots.
        Object* Find(int32_t id) {
            for (size_t i = Hash(id);; i = (i + 1) & (slots_.size() - 1)) {
                if (slots_[i].id == id) return &slots_[i].object;
                if (slots_[i].id == 0) return nullptr;
            }
        }
        // id (positive) must not be in the table yet.
        Object& Add(int32_t id, Object object) {
            // With 64 slots the 32nd object still fits (2 * 32 = 64); the 33rd first doubles the
            // table to 128.
            if (2 * (count_ + 1) > slots_.size()) Grow();
            ++count_;
            return Place(id, std::move(object));
        }

    private:
        struct Slot {
            int32_t id = 0;  // 0: free (object ids are positive)
            Object object{};
        };
        // The unsigned cast lets the product wrap. The factor is odd, so consecutive ids, up to as
        // many as there are slots, start at different places: with 64 slots, ids 1, 2 and 3 give
        // 49, 34 and 19.
        size_t Hash(int32_t id) const { return (static_cast<uint32_t>(id) * 2654435761u) & (slots_.size() - 1); }
        // Takes the first free slot from the hash on, going round at the end. It neither counts
        // nor looks for the id, since Add has already counted and Grow only moves objects.
        Object& Place(int32_t id, Object object) {
            size_t i = Hash(id);
            while (slots_[i].id != 0) i = (i + 1) & (slots_.size() - 1);
            slots_[i] = {id, std::move(object)};
            return slots_[i].object;
        }
        // An object's slot depends on the table's size, so the objects are placed anew rather than
        // copied across. The swap comes first because Place writes into slots_. References from
        // Find and Add are invalid afterwards.
        void Grow() {
            std::vector<Slot> old(slots_.size() * 2);
            old.swap(slots_);
            for (Slot& s : old) {
                if (s.id != 0) Place(s.id, std::move(s.object));
            }
        }

        std::vector<Slot> slots_;
        size_t count_ = 0;
    };

    // ---- records before the values

    void Header() {
        // The kind is at offset 0 and the four numbers follow at 1, 5, 9 and 13, hence at + 4, at
        // + 8 and at + 12 in the messages below.
        if (in_.U8({"the stream header record"}) != kHeader) FailSaveRead(0, "the stream header record");
        const size_t at = in_.Offset();
        rootId_ = in_.I32({"the root object id"});
        // Refused here, where the header names it, rather than at the class record, where Define
        // would stop on it.
        if (rootId_ <= 0) FailSaveRead(at, "a positive root object id");
        if (in_.I32({"the header id"}) != -1) FailSaveRead(at + 4, "the header id -1");
        if (in_.I32({"the major format version"}) != 1) FailSaveRead(at + 8, "the major format version 1");
        if (in_.I32({"the minor format version"}) != 0) FailSaveRead(at + 12, "the minor format version 0");
    }

    void Library() {
        const size_t at = in_.Offset();
        if (in_.U8({"the library record"}) != kLibrary) FailSaveRead(at, "the library record");
        const size_t idAt = in_.Offset();
        libraryId_ = in_.I32({"the library id"});
        // Entered before the root, so that a root with the same id is refused as a duplicate.
        Define(libraryId_, Kind::Library, idAt);
        const size_t nameAt = in_.Offset();
        if (in_.Lps({"the library name"}) != SaveCodec::kLibraryName) {
            FailSaveRead(nameAt, "the library name " + Quoted(SaveCodec::kLibraryName));
        }
    }

    // The members of SaveData in file order, as the class has them now, and as
    // it had them before gunReward. A record saved then has every other
    // member; the list is then null, as the serializer leaves it (the game
    // repairs it).
    static const std::vector<const SaveField*>& MembersNow() {
        // Made once and shared by later readers. The entries point into the table of
        // SaveField::All.
        static const std::vector<const SaveField*> members = Members(false);
        return members;
    }
    static const std::vector<const SaveField*>& MembersBeforeGunReward() {
        // Its address matters as well as its content, since Run compares it to learn which form
        // the file has.
        static const std::vector<const SaveField*> members = Members(true);
        return members;
    }
    static std::vector<const SaveField*> Members(bool beforeGunReward) {
        std::vector<const SaveField*> members;
        for (const SaveField& f : SaveField::All()) {
            // Leaving one entry out keeps the order of the rest, so the members after gunReward
            // move up by one place.
            if (!beforeGunReward || f.name != "gunReward") members.push_back(&f);
        }
        return members;
    }

    // The SaveData class record up to the values; the members it declares.
    const std::vector<const SaveField*>& RootMetadata() {
        // The stream declares the class column by column: the member names, then their binary
        // types, then the extra information of those that have it. Hence three loops over the same
        // list.
        size_t at = in_.Offset();
        if (in_.U8({"the SaveData class record"}) != kClassWithMembersAndTypes) {
            FailSaveRead(at, "the SaveData class record");
        }
        at = in_.Offset();
        const int32_t id = in_.I32({"the SaveData object id"});
        if (id != rootId_) FailSaveRead(at, "the root object id " + std::to_string(rootId_) + " that the header names");
        Define(id, Kind::Root, at);
        at = in_.Offset();
        if (in_.Lps({"the class name SaveData"}) != kRootClass) FailSaveRead(at, "the class name SaveData");
        at = in_.Offset();
        const int32_t count = in_.I32({"the member count of SaveData"});
        // The count alone selects the member list: 82 the present one, 81 the one without
        // gunReward. A file with 81 members that lacks a different one passes here and fails at
        // the first name that differs.
        const bool beforeGunReward = count == SaveData::kFieldCount - 1;
        if (count != SaveData::kFieldCount && !beforeGunReward) {
            FailSaveRead(at, "the member count " + std::to_string(SaveData::kFieldCount) + " of SaveData (or " +
                                 std::to_string(SaveData::kFieldCount - 1) + ", from before gunReward)");
        }
        const std::vector<const SaveField*>& fields = beforeGunReward ? MembersBeforeGunReward() : MembersNow();
        for (size_t i = 0; i < fields.size(); ++i) {
            at = in_.Offset();
            if (in_.Lps({"the name", "member ", fields[i]->name}) != fields[i]->name) {
                FailSaveRead(at, "the member name " + Quoted(fields[i]->name) + " (member " + std::to_string(i + 1) +
                                     " of SaveData)");
            }
        }
        for (const SaveField* field : fields) {
            const SaveField& f = *field;
            at = in_.Offset();
            // The file's type is compared with the field's and not used to choose how to read, so
            // a member stored in another type is refused, not converted.
            const uint8_t t = in_.U8({"the binary type", "member ", f.name});
            if (t != f.shape().binaryType) {
                FailSaveRead(at, std::string("the binary type ") + BinaryTypeName(f.shape().binaryType) +
                                     " for member " + std::string(f.name));
            }
        }
        for (const SaveField* field : fields) {
            const SaveField& f = *field;
            const SaveField::Shape s = f.shape();
            at = in_.Offset();
            // The read on the right of && happens only when the left side holds. A string member,
            // which has no extra information, therefore takes no bytes in this loop.
            if (s.binaryType == kPrimitive && in_.U8({"the primitive type", "member ", f.name}) != s.primitive) {
                FailSaveRead(at, std::string("the primitive type ") + PrimitiveName(s.primitive) + " for member " +
                                     std::string(f.name));
            }
            if (s.binaryType == kSystemClass && in_.Lps({"the class name", "member ", f.name}) != s.className) {
                FailSaveRead(at, "the class name " + std::string(s.className) + " for member " + std::string(f.name));
            }
        }
        at = in_.Offset();
        // Ties the class to the library record that Library has already checked by name.
        if (in_.I32({"the library id of SaveData"}) != libraryId_) {
            FailSaveRead(at, "the library id " + std::to_string(libraryId_) + " of the library record");
        }
        return fields;
    }

    // ---- the values of SaveData's members

    void RootValue(const SaveField& f, int64_t SaveData::*m) {
        record_.*m = in_.I64({"the Int64 value", "member ", f.name});
    }
    void RootValue(const SaveField& f, int32_t SaveData::*m) {
        record_.*m = in_.I32({"the Int32 value", "member ", f.name});
    }
    void RootValue(const SaveField& f, float SaveData::*m) {
        record_.*m = in_.F32({"the Single value", "member ", f.name});
    }
    void RootValue(const SaveField& f, bool SaveData::*m) {
        const size_t at = in_.Offset();
        const uint8_t b = in_.U8({"the Boolean value", "member ", f.name});
        // Other bytes are refused rather than taken as true, as they show that the data and the
        // reader are out of step.
        if (b > 1) FailSaveRead(at, "a Boolean value (0 or 1) for member " + std::string(f.name));
        record_.*m = b == 1;
    }
    void RootValue(const SaveField& f, SaveString SaveData::*m) {
        const std::optional<uint32_t> s = StringValue({"member ", f.name});
        // The text is copied here, so the record does not depend on the input. A null gives a
        // default SaveString, an empty string one built from empty text.
        record_.*m = s ? SaveString(std::string(strings_[*s])) : SaveString();
    }
    // One body serves both list types. The member pointer has no name because nothing is stored
    // yet: listMembers_ keeps the field and the id for Assemble.
    template <class L>
    void RootValue(const SaveField& f, L SaveData::*) {
        const Kind kind = std::is_same_v<L, StringList> ? Kind::StringList : Kind::IntList;
        const size_t at = in_.Offset();
        const What what{"a reference to the list or null", "member ", f.name};
        const uint8_t t = in_.U8(what);
        if (t == kObjectNull) {
            // No object can have id 0, so it marks a null list until MakeList meets it.
            listMembers_.push_back({&f, 0});
            return;
        }
        if (t != kMemberReference) FailSaveRead(at, what.Text());
        const size_t idAt = in_.Offset();
        const int32_t id = in_.I32({"the list's object id", "member ", f.name});
        // The reference has to be entered now, because Define refuses a list record that nothing
        // has referred to.
        Refer(id, kind, idAt, {"member ", f.name});
        listMembers_.push_back({&f, id});
    }

    // A string record (returns its index), a reference to a string read
    // before (the same), or null.
    std::optional<uint32_t> StringValue(Referrer who) {
        // The array reader skips this step and calls the second form, as it needs the record kind
        // itself to recognise runs of nulls.
        const size_t at = in_.Offset();
        return StringValue(in_.U8({kStringExpected, who.of, who.name}), at, who);
    }
    // The same, once its record type t at offset at is read.
    std::optional<uint32_t> StringValue(uint8_t t, size_t at, Referrer who) {
        const std::string_view expected = kStringExpected;
        if (t == kObjectNull) return std::nullopt;
        if (t == kObjectString) {
            const size_t idAt = in_.Offset();
            const int32_t id = in_.I32({"the string's object id", who.of, who.name});
            const size_t textAt = in_.Offset();
            const std::string_view text = in_.Lps({"the string", who.of, who.name});
            // Tested before the string gets its id, so text that enters strings_ is well-formed.
            const size_t bad = Utf8::FirstInvalid(text);
            if (bad != std::string_view::npos) {
                FailSaveRead(textAt + 1 + bad, "well-formed UTF-8 in the string for " + who.Text());
            }
            // Define gives out the present size of strings_ as the index without adding an entry,
            // so the push must follow directly.
            const uint32_t index = Define(id, Kind::String, idAt);
            strings_.push_back(text);
            return index;
        }
        if (t == kMemberReference) {
            const int32_t id = in_.I32({"the referenced object id", who.of, who.name});
            const Object* o = objects_.Find(id);
            // The id may be known and still not do: a list or array that is only awaited has
            // written false, and is reported as not coming before this place.
            if (!o || !o->written || o->kind != Kind::String) {
                const std::string found = !o || !o->written
                                              ? "no object " + std::to_string(id) + " comes before it"
                                              : "object " + std::to_string(id) + " is " + KindName(o->kind);
                FailSaveRead(at, std::string(expected) + " for " + who.Text() + " (" + found + ")");
            }
            return o->index;
        }
        FailSaveRead(at, std::string(expected) + " for " + who.Text());
    }

    // ---- lists and arrays

    // False at the end record.
    bool TopLevelRecord() {
        const size_t at = in_.Offset();
        const uint8_t t = in_.U8({"a list or array record, or the end record"});
        // String records are read inside a member's value or an array entry, so one at this level
        // falls to the default and is refused.
        switch (t) {
            case kSystemClassWithMembersAndTypes:
                ListClassRecord();
                return true;
            case kClassWithId:
                ListWithIdRecord();
                return true;
            case kArraySinglePrimitive:
                IntArrayRecord();
                return true;
            case kArraySingleString:
                StringArrayRecord();
                return true;
            case kMessageEnd:
                return false;
            default:
                FailSaveRead(at, "a list or array record, or the end record");
        }
    }

    // First compares the metadata with the bytes SaveWriter has for a list of Int32, then of
    // String. Skip leaves the input in place on a mismatch, so the rest can read the same bytes
    // piece by piece. Both ways note the class under the list's id and go on to ListValues.
    void ListClassRecord() {
        const size_t idAt = in_.Offset();
        const int32_t id = in_.I32({"the list's object id"});
        for (bool strings : {false, true}) {
            if (in_.Skip(SaveWriter::ListMetadata(strings))) {
                const Kind kind = strings ? Kind::StringList : Kind::IntList;
                // Entered before the id itself is tested. If the id is already in use, emplace
                // leaves an older entry alone and Define, called by ListValues, throws.
                listClasses_.emplace(id, kind);
                ListValues(id, kind, idAt);
                return;
            }
        }
        const size_t nameAt = in_.Offset();
        const std::string_view name = in_.Lps({"the list's class name"});
        const bool strings = name == kStringListClass;
        if (!strings && name != kIntListClass) FailSaveRead(nameAt, "the class name of a list of Int32 or of String");
        const Kind kind = strings ? Kind::StringList : Kind::IntList;
        size_t at = in_.Offset();
        if (in_.I32({"the member count of the list"}) != 3) FailSaveRead(at, "the member count 3 of the list");
        for (const char* member : kListMembers) {
            at = in_.Offset();
            if (in_.Lps({"the list's member name"}) != member) {
                FailSaveRead(at, std::string("the list's member name ") + Quoted(member));
            }
        }
        // The first member is an array of strings or of primitives, by the list's type; _size and
        // _version are Int32 in both.
        const uint8_t types[3] = {strings ? kStringArray : kPrimitiveArray, kPrimitive, kPrimitive};
        for (int i = 0; i < 3; ++i) {
            at = in_.Offset();
            if (in_.U8({"the binary type of a list member"}) != types[i]) {
                FailSaveRead(at, std::string("the binary type ") + BinaryTypeName(types[i]) + " for list member " +
                                     kListMembers[i]);
            }
        }
        // A string array has no extra information, so a list of String has two type bytes here,
        // for _size and _version, while a list of Int32 has three.
        for (int i = strings ? 1 : 0; i < 3; ++i) {
            at = in_.Offset();
            if (in_.U8({"the primitive type of a list member"}) != kInt32) {
                FailSaveRead(at, std::string("the primitive type Int32 for list member ") + kListMembers[i]);
            }
        }
        listClasses_.emplace(id, kind);
        ListValues(id, kind, idAt);
    }

    // A further list of a class already described. In place of the metadata it gives the id of the
    // list record that carried it, and takes its kind from there.
    void ListWithIdRecord() {
        const size_t idAt = in_.Offset();
        const int32_t id = in_.I32({"the list's object id"});
        const size_t metaAt = in_.Offset();
        const int32_t meta = in_.I32({"the id of the list's class record"});
        auto it = listClasses_.find(meta);
        if (it == listClasses_.end()) FailSaveRead(metaAt, "the id of a list class record read earlier");
        ListValues(id, it->second, idAt);
    }

    void ListValues(int32_t id, Kind kind, size_t idAt) {
        // Define comes first: it refuses the list unless a member has referred to it with this
        // kind, and makes the ListRecord that the lines below fill.
        const uint32_t index = Define(id, kind, idAt);
        // Lists are referred to by members of SaveData only.
        const std::string_view member = lists_[index].member.name;
        const char* of = "the list for member ";
        const size_t at = in_.Offset();
        const What items{"a reference to the items array", of, member};
        if (in_.U8(items) != kMemberReference) FailSaveRead(at, items.Text());
        const size_t itemsAt = in_.Offset();
        const int32_t itemsId = in_.I32({"the items array's object id", of, member});
        // The list's kind settles the array's kind, so a list of Int32 cannot be tied to an array
        // of strings.
        Refer(itemsId, kind == Kind::StringList ? Kind::StringArray : Kind::IntArray, itemsAt, {of, member});
        ListRecord& l = lists_[index];
        l.itemsId = itemsId;
        l.sizeOffset = in_.Offset();
        // Even a negative size passes here. CheckComplete compares it with the array, which may
        // still be to come.
        l.size = in_.I32({"the _size value", of, member});
        l.version = in_.I32({"the _version value", of, member});
    }

    void IntArrayRecord() {
        const size_t idAt = in_.Offset();
        const int32_t id = in_.I32({"the array's object id"});
        // Define also makes the place in intArrays_ that the last line of this method fills.
        const uint32_t index = Define(id, Kind::IntArray, idAt);
        const size_t lengthAt = in_.Offset();
        const int32_t length = in_.I32({"the array's length"});
        if (length < 0) FailSaveRead(lengthAt, "an array length of at least 0");
        const size_t typeAt = in_.Offset();
        if (in_.U8({"the array's primitive type"}) != kInt32)
            FailSaveRead(typeAt, "the primitive type Int32 of the array");
        // Tested before the allocation. With 10 bytes left, 10 / 4 allows 2 entries, so a length
        // of 3 is refused. The test for a negative length must come first, as the cast would turn
        // it into a huge number.
        if (static_cast<size_t>(length) > in_.Remaining() / 4) {
            FailSaveRead(lengthAt, "an array length that fits in the " + std::to_string(in_.Remaining()) +
                                       " bytes that remain (4 bytes per entry)");
        }
        const size_t bytes = static_cast<size_t>(length) * 4;
        auto items = std::make_shared<IntList::Items>(static_cast<size_t>(length));
        // The entries have the host's byte order, as ByteReader asserts, so they are copied as one
        // block. An empty vector may have a null data(), which must not reach memcpy.
        if (bytes > 0) std::memcpy(items->data(), in_.Bytes(bytes, {"the array's entries"}), bytes);
        intArrays_[index] = std::move(items);
    }

    void StringArrayRecord() {
        const size_t idAt = in_.Offset();
        const int32_t id = in_.I32({"the array's object id"});
        const uint32_t index = Define(id, Kind::StringArray, idAt);
        const size_t lengthAt = in_.Offset();
        const int32_t length = in_.I32({"the array's length"});
        if (length < 0) FailSaveRead(lengthAt, "an array length of at least 0");
        // An entry outside a run of nulls takes at least one byte. With 50000 bytes left, a length
        // of 60000 passes and may still run out of data later, while 70000 is above both limits
        // and is refused.
        if (length > kMaxPackedStringEntries && static_cast<size_t>(length) > in_.Remaining()) {
            FailSaveRead(lengthAt,
                         "an array length the " + std::to_string(in_.Remaining()) + " bytes that remain can hold");
        }
        const std::string idText = std::to_string(id);
        auto items = std::make_shared<StringList::Items>();
        items->reserve(std::min(length, 256));  // grows with the entries actually read
        // The size of items is the number of entries read so far. Each turn adds at least one or
        // throws, so the loop ends.
        while (static_cast<int32_t>(items->size()) < length) {
            const size_t at = in_.Offset();
            const int32_t left = length - static_cast<int32_t>(items->size());
            const uint8_t t = in_.U8({"an array entry", "the array ", idText});
            int32_t run = 0;
            // The two run records differ in the width of their count: one byte here, four in the
            // next branch.
            if (t == kObjectNullMultiple256) {
                run = in_.U8({"the null count", "the array ", idText});
            } else if (t == kObjectNullMultiple) {
                run = in_.I32({"the null count", "the array ", idText});
            } else {
                // The kind byte is already taken, so it is passed on with its offset. A string
                // found here gets an id too, which later entries may refer to.
                const std::optional<uint32_t> s = StringValue(t, at, {"an entry of array ", idText});
                items->push_back(s ? SaveString(std::string(strings_[*s])) : SaveString());
                continue;
            }
            // A negative count would become huge in the cast below, and one above left would make
            // the array longer than declared. With length 5 and 2 entries read, 3 is the largest
            // count allowed.
            if (run < 1 || run > left) {
                FailSaveRead(at + 1, "a null count from 1 to " + std::to_string(left) + " for the array " + idText);
            }
            // The new entries are default SaveStrings, the same as a single null record gives.
            items->resize(items->size() + static_cast<size_t>(run));
        }
        stringArrays_[index] = std::move(items);
    }

    // ---- object ids

    // Records object id as written here, of the given kind, and returns its
    // index among the objects of its kind.
    uint32_t Define(int32_t id, Kind kind, size_t at) {
        // Three cases follow: an id not seen before, one already written, and one only referred to
        // so far. The library, the root and strings pass in the first case, lists and arrays in
        // the last.
        if (id <= 0) FailSaveRead(at, "a positive object id");
        const bool referable = kind != Kind::Library && kind != Kind::Root && kind != Kind::String;
        Object* found = objects_.Find(id);
        if (!found) {
            if (referable) {
                FailSaveRead(at, "the id of an object referred to earlier (nothing refers to object " +
                                     std::to_string(id) + ")");
            }
            // The index is 0 only for the moment; the switch below sets it for a string.
            found = &objects_.Add(id, Object{kind, true, 0, at});
        } else if (found->written) {
            FailSaveRead(at, "a new object id (object " + std::to_string(id) + " is " + KindName(found->kind) +
                                 " at offset " + std::to_string(found->offset) + ")");
        } else if (found->kind != kind) {
            // For example, a member awaits a list of Int32 under id 7, but the record with id 7
            // turns out to be a string.
            FailSaveRead(at, std::string(KindName(found->kind)) + " for " + found->referrer.Text() + ", as object " +
                                 std::to_string(id) + " is referred to at offset " + std::to_string(found->offset) +
                                 ", not " + KindName(kind));
        }
        Object& o = *found;
        o.written = true;
        // Replaces the offset of the first reference, so a later duplicate is reported against the
        // record itself.
        o.offset = at;
        switch (kind) {
            case Kind::String:
                // The text is not at hand here; StringValue appends it.
                o.index = static_cast<uint32_t>(strings_.size());
                break;
            case Kind::IntList:
            case Kind::StringList:
                o.index = static_cast<uint32_t>(lists_.size());
                // The referrer that Refer kept becomes the list's one owner.
                lists_.push_back({o.referrer});
                break;
            case Kind::IntArray:
                o.index = static_cast<uint32_t>(intArrays_.size());
                // A null pointer holds the place until the entries are read. If that fails, the
                // exception ends the whole run, so later steps do not meet it.
                intArrays_.emplace_back();
                break;
            case Kind::StringArray:
                o.index = static_cast<uint32_t>(stringArrays_.size());
                stringArrays_.emplace_back();
                break;
            // The library and the root have no vector of their own, so their index stays 0.
            default:
                break;
        }
        return o.index;
    }

    // A reference at offset at to object id, which must be of the given kind
    // (a list or an array: these come after what refers to them).
    void Refer(int32_t id, Kind kind, size_t at, Referrer who) {
        if (id <= 0) FailSaveRead(at, "a positive object id for " + who.Text());
        const Object* found = objects_.Find(id);
        if (!found) {
            // The object is not required to exist yet; CheckComplete sees whether it came. Further
            // references to the same array add nothing, so an id is in referenced_ once.
            objects_.Add(id, Object{kind, false, 0, at, who});
            referenced_.push_back(id);
            return;
        }
        const Object& o = *found;
        if (o.kind != kind) {
            FailSaveRead(at, std::string("a reference to ") + KindName(kind) + " for " + who.Text() + " (object " +
                                 std::to_string(id) + " is " + KindName(o.kind) + ")");
        }
        // An array may be referred to again, but a ListRecord has room for one owner, so a second
        // reference to a list stops here, even from the same kind of member.
        if (kind == Kind::IntList || kind == Kind::StringList) {
            FailSaveRead(at, "a list of its own for " + who.Text() + " (object " + std::to_string(id) + " is " +
                                 o.referrer.Text() + "'s)");
        }
    }

    // ---- after the end record

    void CheckComplete() {
        // This loop must come first: the next one reaches the arrays through their pointers, which
        // are set only for arrays that were written.
        for (int32_t id : referenced_) {
            const Object& o = *objects_.Find(id);
            if (!o.written) {
                FailSaveRead(o.offset, std::string("a reference to an object the file holds for ") + o.referrer.Text() +
                                           " (object " + std::to_string(id) + ", " + KindName(o.kind) +
                                           ", is never written)");
            }
        }
        for (const ListRecord& l : lists_) {
            const Object& items = *objects_.Find(l.itemsId);
            // An index counts within the vector of its own kind, so the kind has to choose the
            // vector.
            const size_t capacity =
                items.kind == Kind::IntArray ? intArrays_[items.index]->size() : stringArrays_[items.index]->size();
            // The array may be longer than the list: with 4 entries, sizes 0 to 4 pass and 5 does
            // not.
            if (l.size < 0 || static_cast<size_t>(l.size) > capacity) {
                FailSaveRead(l.sizeOffset, "a size from 0 to the items array's length " + std::to_string(capacity) +
                                               " for the list for " + l.member.Text());
            }
        }
    }

    SaveData Assemble() {
        for (const ListMember& m : listMembers_) {
            std::visit(
                [&](auto member) {
                    // The visitor is compiled for each type a member can have. The other types
                    // need no branch, because listMembers_ holds list fields only.
                    if constexpr (std::is_same_v<decltype(member), IntList SaveData::*>) {
                        record_.*member = MakeList<int32_t>(m.id, intArrays_);
                    } else if constexpr (std::is_same_v<decltype(member), StringList SaveData::*>) {
                        record_.*member = MakeList<SaveString>(m.id, stringArrays_);
                    }
                },
                m.field->member);
        }
        // record_ is a field, so a plain return would copy it with its lists and strings.
        return std::move(record_);
    }

    // The caller must pass the vector that belongs to T, as the array's index is used without a
    // look at its kind.
    template <class T>
    SaveList<T> MakeList(int32_t id, const std::vector<std::shared_ptr<typename SaveList<T>::Items>>& arrays) {
        if (id == 0) return SaveList<T>::Null();
        const ListRecord& l = lists_[objects_.Find(id)->index];
        SaveList<T> list;
        // Copies the pointer, not the entries: two lists that name one array in the file get the
        // same items object.
        list.items = arrays[objects_.Find(l.itemsId)->index];
        list.size = l.size;
        list.version = l.version;
        return list;
    }

    ByteReader in_;
    // Both ids are as the file gives them, or 1 and 2 after a matching prelude.
    int32_t rootId_ = 0;
    int32_t libraryId_ = 0;
    // Starts as a default record. Plain values are set as they are read, the lists in Assemble.
    SaveData record_;
    ObjectTable objects_;
    std::vector<int32_t> referenced_;                // lists and arrays, in the order first referred to
    std::unordered_map<int32_t, Kind> listClasses_;  // list records that carry their class metadata
    std::vector<std::string_view> strings_;          // into the input
    // In the order the records were read, which Object::index counts on.
    std::vector<ListRecord> lists_;
    // One entry for each list member read, null lists included.
    std::vector<ListMember> listMembers_;
    std::vector<std::shared_ptr<IntList::Items>> intArrays_;
    std::vector<std::shared_ptr<StringList::Items>> stringArrays_;
};

}  // namespace

// A new Reader for each call, so nothing carries over from one file to the next. A failure leaves
// here as a SaveReadFailure, with no partial record.
SaveData SaveReader::Read(std::span<const uint8_t> bytes) { return Reader(bytes).Run(); }

}  // namespace ravel::game
