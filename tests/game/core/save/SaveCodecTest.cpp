#include "game/core/SaveCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/text/NumberText.h"
#include "game/core/save/SaveField.h"
#include "game/core/save/SaveSamples.h"

namespace ravel::game {
namespace {

namespace samples = save_samples;
using Bytes = std::vector<uint8_t>;

// The files in data/ were written by the platform's own serializer (the
// interop program, tests/interop/Ravelwick.cs) from the same sample records.
Bytes Golden(const std::string& name) {
    const auto path = std::filesystem::path(RAVEL_TESTS_DIR) / "game/core/save/data" / (name + ".bin");
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

SaveData Sample(const std::string& name) {
    if (name == "full") return samples::Full();
    if (name == "odd") return samples::Odd();
    return SaveData{};
}

SaveData MustRead(const Bytes& bytes) {
    SaveData r;
    SaveCodec::ReadError error;
    EXPECT_TRUE(SaveCodec::Read(bytes, r, &error)) << "offset " << error.offset << ": expected " << error.expected;
    return r;
}

template <class T>
void ExpectSameList(const SaveList<T>& a, const SaveList<T>& b, std::string_view name) {
    SCOPED_TRACE(name);
    ASSERT_EQ(a.isNull, b.isNull);
    if (a.isNull) return;
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.version, b.version);
    ASSERT_TRUE(a.items && b.items);
    EXPECT_EQ(*a.items, *b.items);  // the whole array: capacity and entries past the size too
}

// Every field, lists with their capacity, version and whole array; floats
// by their bits (NaN included).
void ExpectSameRecord(const SaveData& a, const SaveData& b) {
    for (const SaveField& f : SaveField::All()) {
        std::visit(
            [&](auto m) {
                using V = std::remove_cvref_t<decltype(a.*m)>;
                if constexpr (std::is_same_v<V, float>) {
                    EXPECT_EQ(NumberText::BitCast<uint32_t>(a.*m), NumberText::BitCast<uint32_t>(b.*m)) << f.name;
                } else if constexpr (std::is_same_v<V, IntList> || std::is_same_v<V, StringList>) {
                    ExpectSameList(a.*m, b.*m, f.name);
                } else {
                    EXPECT_EQ(a.*m, b.*m) << f.name;
                }
            },
            f.member);
    }
}

// ---- writing: the serializer's bytes

class SaveCodecGolden : public testing::TestWithParam<const char*> {};

TEST_P(SaveCodecGolden, WritesTheSerializersBytes) {
    EXPECT_EQ(SaveCodec::Write(Sample(GetParam())), Golden(GetParam()));
}

TEST_P(SaveCodecGolden, ReadsTheSerializersFileIntoTheSameRecord) {
    ExpectSameRecord(MustRead(Golden(GetParam())), Sample(GetParam()));
}

TEST_P(SaveCodecGolden, WritesBackWhatItRead) {
    const Bytes file = Golden(GetParam());
    EXPECT_EQ(SaveCodec::Write(MustRead(file)), file);
}

INSTANTIATE_TEST_SUITE_P(Records, SaveCodecGolden, testing::Values("default", "full", "odd"));

TEST(SaveCodecRoundTrip, RandomRecordsReadBackFieldByField) {
    samples::RandomRecords records(7);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        const SaveData r = records.Next();
        ExpectSameRecord(MustRead(SaveCodec::Write(r)), r);
    }
}

// ---- reading: what the file says beyond the values

TEST(SaveCodecRead, KeepsCapacityVersionAndSharedArrays) {
    const SaveData fresh = MustRead(Golden("default"));
    // The eleven empty Int32 lists share one array, the two string lists another.
    EXPECT_EQ(fresh.safeHousePeopleHair.items, fresh.jobsTracker.items);
    EXPECT_EQ(fresh.safeHousePeople.items, fresh.safeHousePeoplePre.items);
    EXPECT_NE(fresh.gunStatus.items, fresh.gunReward.items);
    EXPECT_EQ(fresh.gunStatus.capacity(), 16);  // 13 adds: capacity 4, 8, 16
    EXPECT_EQ(fresh.gunStatus.version, 13);

    const SaveData full = MustRead(Golden("full"));
    EXPECT_EQ(full.safeHousePeople.capacity(), 32);  // 25 adds
    EXPECT_EQ(full.safeHousePeople.Get(13), SaveString("Ana 🌟"));
    EXPECT_EQ(full.gunStatus.version, 17);  // 13 adds and 4 sets
    EXPECT_EQ(full.safeHousePeoplePre.Values(), (std::vector<SaveString>{"Mara", std::nullopt, "Zoë", "Ивана"}));
    EXPECT_EQ(full.safeHousePeoplePre.version, 6);  // 5 adds, 1 removal

    const SaveData odd = MustRead(Golden("odd"));
    EXPECT_TRUE(odd.safeHousePeople.isNull);
    EXPECT_TRUE(odd.gunReward.isNull);
    EXPECT_FALSE(odd.savedTime.has_value());
    EXPECT_EQ(odd.safeHousePeopleDress.items, odd.safeHousePeopleHat.items);
    EXPECT_EQ(odd.safeHousePeoplePre.capacity(), 512);  // 300 adds
    EXPECT_EQ(odd.safeHousePeoplePre.Get(3), SaveString(std::string("\0nul", 4)));
    EXPECT_EQ(NumberText::BitCast<uint32_t>(odd.moralBad), 0x7FC00000u);
}

// before-gunReward.bin: a new record written by the serializer from the class
// as it was before gunReward (81 members); -rewritten is that file read and
// written back by the serializer with today's class.
TEST(SaveCodecRead, TakesARecordFromBeforeGunRewardWithTheListNull) {
    const SaveData old = MustRead(Golden("before-gunReward"));
    EXPECT_TRUE(old.gunReward.isNull);
    SaveData expected;
    expected.gunReward = IntList::Null();
    ExpectSameRecord(old, expected);
    EXPECT_EQ(SaveCodec::Write(old), Golden("before-gunReward-rewritten"));
}

// ---- reading: damaged files

struct Damage {
    const char* name;
    const char* file;
    std::function<void(Bytes&)> damage;
    size_t offset;
    std::string expected;
};

void Put32(Bytes& b, size_t at, int32_t v) { std::memcpy(b.data() + at, &v, 4); }
std::function<void(Bytes&)> CutAt(size_t n) {
    return [n](Bytes& b) { b.resize(n); };
}
std::function<void(Bytes&)> SetByte(size_t at, uint8_t v) {
    return [at, v](Bytes& b) { b[at] = v; };
}
std::function<void(Bytes&)> SetInt(size_t at, int32_t v) {
    return [at, v](Bytes& b) { Put32(b, at, v); };
}

// Landmarks of the default file (4430 bytes), by record: header 0-16; library
// record 17 (id 18, name length 22, name 23-86); SaveData record 87 (id 88,
// class name 92, member count 101, names from 105: "gold" 105-109, "gems"
// 110-114 ..., the 82 names taking 1117 bytes), binary types 1222-1303, extra
// type information from 1304, library id 3276.
// Values from 3280: gold 3280, gems 3288, savedTime's string record 3292 (id
// 3293), 16 Int32s, the list references from 3362 (5 bytes each:
// safeHousePeople 3362, safeHousePeoplePre 3367, safeHousePeopleHair 3372 ...),
// gunStatus 3531, gunReward 3536, activeLanguage's string 3569 (id 3570,
// length 3574, "eng" 3575-3577), audioEnabled 3582.
// Lists from 3622: the first string list (object 4; its class name holds 127
// bytes), then object 5, then the first Int32 list (object 6) at 3821 whose
// _items reference names object 21 at 3986; ... gunStatus (object 17) at
// 4218 with _size at 4232; gunReward (object 18) at 4240, _items id at 4250.
// Arrays: the empty string array (object 20) at 4262, length 4267; the shared
// empty Int32 array (21) at 4271; gunStatus' (22) at 4281; gunReward's (23) at
// 4355, length 4360, 64 bytes of entries 4365-4428; the end record at 4429.
const std::vector<Damage>& Damages() {
    static const std::vector<Damage> cases = {
        {"Empty", "default", CutAt(0), 0, "the stream header record, but the data ends"},
        {"CutInHeader", "default", CutAt(10), 9, "the major format version, but the data ends"},
        // 50 - 23 = 27 bytes of the 64 remain.
        {"CutInLibraryName", "default", CutAt(50), 22,
         "the library name: its length prefix says 64 bytes, but 27 remain"},
        {"CutInValue", "default", CutAt(3290), 3288, "the Int32 value for member gems, but the data ends"},
        // 3576 - 3575 = 1 byte of "eng" remains.
        {"CutInString", "default", CutAt(3576), 3574,
         "the string for member activeLanguage: its length prefix says 3 bytes, but 1 remain"},
        {"CutBeforeEnd", "default", CutAt(4429), 4429, "a list or array record, or the end record, but the data ends"},
        {"HeaderId", "default", SetInt(5, 0), 5, "the header id -1"},
        {"LibraryName", "default", SetByte(23, 'r'), 22,
         "the library name \"Ravelwick, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\""},
        {"ClassName", "default", SetByte(100, 'b'), 92, "the class name SaveData"},
        {"MemberCount", "default", SetInt(101, 80), 101,
         "the member count 82 of SaveData (or 81, from before gunReward)"},
        {"MemberName", "default", SetByte(114, 'z'), 110, "the member name \"gems\" (member 2 of SaveData)"},
        {"MemberOrder", "default",
         [](Bytes& b) { std::swap_ranges(b.begin() + 106, b.begin() + 110, b.begin() + 111); }, 105,
         "the member name \"gold\" (member 1 of SaveData)"},
        {"MemberBinaryType", "default", SetByte(1222, 1), 1222, "the binary type Primitive for member gold"},
        {"MemberPrimitiveType", "default", SetByte(1304, 8), 1304, "the primitive type Int64 for member gold"},
        {"ListClassName", "default", SetByte(3872, '6'), 3826, "the class name of a list of Int32 or of String"},
        {"NotUtf8", "default", SetByte(3575, 0xFF), 3575, "well-formed UTF-8 in the string for member activeLanguage"},
        {"BooleanTwo", "default", SetByte(3582, 2), 3582, "a Boolean value (0 or 1) for member audioEnabled"},
        {"DuplicateId", "default", SetInt(3570, 3), 3570, "a new object id (object 3 is a string at offset 3293)"},
        {"StringWhereListMustBe", "default", SetInt(3363, 3), 3363,
         "a reference to a list of String for member safeHousePeople (object 3 is a string)"},
        {"ListOfTwoMembers", "default", SetInt(3368, 4), 3368,
         "a list of its own for member safeHousePeoplePre (object 4 is member safeHousePeople's)"},
        {"ItemsOfTheOtherType", "default", SetInt(3986, 20), 3986,
         "a reference to an array of Int32 for the list for member safeHousePeopleHair (object 20 is an "
         "array of "
         "String)"},
        {"NobodyRefersToIt", "default", SetInt(3623, 99), 3623,
         "the id of an object referred to earlier (nothing refers to object 99)"},
        {"DanglingReference", "default", [](Bytes& b) { b.erase(b.begin() + 4355, b.begin() + 4429); }, 4250,
         "a reference to an object the file holds for the list for member gunReward (object 23, an array of "
         "Int32, is never written)"},
        {"SizeAboveCapacity", "default", SetInt(4232, 17), 4232,
         "a size from 0 to the items array's length 16 for the list for member gunStatus"},
        // After the length and the type byte: 4430 - 4365 = 65 bytes.
        {"HugeIntArray", "default", SetInt(4360, 0x7FFFFFFF), 4360,
         "an array length that fits in the 65 bytes that remain (4 bytes per entry)"},
        // After the length: 4430 - 4271 = 159 bytes.
        {"HugeStringArray", "default", SetInt(4267, 0x7FFFFFFF), 4267,
         "an array length the 159 bytes that remain can hold"},
        {"UnknownRecord", "default", SetByte(4429, 7), 4429, "a list or array record, or the end record"},
        {"TrailingBytes", "default", [](Bytes& b) { b.push_back(0); }, 4430,
         "the end of the data after the end record"},
        // The full file's resident names: array 20 at 4281; after 25 entries its
        // 7 nulls at 4570 (count at 4571); a reference back to "Zoë" at 4565.
        {"NullRunTooLong", "full", SetByte(4571, 8), 4571, "a null count from 1 to 7 for the array 20"},
        {"EntryRefersToAnArray", "full", SetInt(4566, 20), 4565,
         "a string record, null or a reference to a string read earlier for an entry of array 20 (object 20 "
         "is an "
         "array of String)"},
    };
    return cases;
}

class SaveCodecDamaged : public testing::TestWithParam<Damage> {};

TEST_P(SaveCodecDamaged, IsRefusedWithWhereAndWhat) {
    const Damage& d = GetParam();
    Bytes bytes = Golden(d.file);
    d.damage(bytes);
    SaveData out;
    out.gold = 77;
    SaveCodec::ReadError error;
    ASSERT_FALSE(SaveCodec::Read(bytes, out, &error));
    EXPECT_EQ(error.offset, d.offset);
    EXPECT_EQ(error.expected, d.expected);
    EXPECT_EQ(out.gold, 77);  // untouched
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveCodecDamaged, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& i) { return std::string(i.param.name); });

// ---- writing what a changed record holds

TEST(SaveCodecWrite, NeverWritesWhatTheReaderRefuses) {
    SaveData r;
    r.savedTime = std::string(
        "a\xFF"
        "b");                          // not UTF-8: written as U+FFFD, as text through UTF-16 is
    r.safeHousePeopleHat = IntList{};  // no items array: an empty list
    r.gunStatus.size = 40;             // more than its 16 entries: the 16
    const SaveData back = MustRead(SaveCodec::Write(r));
    EXPECT_EQ(back.savedTime, SaveString("a\xEF\xBF\xBD"
                                         "b"));
    EXPECT_EQ(back.safeHousePeopleHat.capacity(), 0);
    EXPECT_EQ(back.gunStatus.size, 16);
}

// ---- JSON

struct JsonCase {
    const char* name;
    std::function<void(SaveData&)> set;
    std::string line;  // one line of the JSON, without its comma
};

class SaveCodecJson : public testing::TestWithParam<JsonCase> {};

TEST_P(SaveCodecJson, PrintsTheField) {
    SaveData r;
    GetParam().set(r);
    const std::string json = SaveCodec::ToJson(r);
    EXPECT_NE(json.find("\n" + GetParam().line + ",\n"), std::string::npos) << json;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SaveCodecJson,
    testing::Values(
        JsonCase{"Int64", [](SaveData& r) { r.gold = -9876543210; }, "  \"gold\": -9876543210"},
        JsonCase{"FloatZero", [](SaveData&) {}, "  \"moralGood\": 0"},
        JsonCase{"FloatNegativeZero", [](SaveData& r) { r.moralGood = -0.0f; }, "  \"moralGood\": -0"},
        JsonCase{"FloatTenth", [](SaveData& r) { r.moralGood = 0.1f; }, "  \"moralGood\": 0.1"},
        // 100000 is "1e+05" (5 characters) rather than "100000" (6).
        JsonCase{"FloatExponent", [](SaveData& r) { r.moralGood = 100000.0f; }, "  \"moralGood\": 1e+05"},
        // 2^-12 = 0.000244140625; eight digits suffice and 0.00024414062 and
        // 0.00024414063 are equally near: the even one.
        JsonCase{"FloatTie", [](SaveData& r) { r.moralGood = 0.000244140625f; }, "  \"moralGood\": 0.00024414062"},
        JsonCase{"FloatNaN", [](SaveData& r) { r.moralGood = std::nanf(""); }, "  \"moralGood\": \"NaN\""},
        JsonCase{"FloatInfinity", [](SaveData& r) { r.moralBad = -INFINITY; }, "  \"moralBad\": \"-Infinity\""},
        JsonCase{"Bool", [](SaveData& r) { r.haptics = false; }, "  \"haptics\": false"},
        JsonCase{"NullString", [](SaveData& r) { r.savedTime.reset(); }, "  \"savedTime\": null"},
        JsonCase{"EscapedString",
                 [](SaveData& r) {
                     r.savedTime =
                         "q\"b\\n\n\t\x01\x7f"
                         "é";
                 },
                 "  \"savedTime\": \"q\\\"b\\\\n\\n\\t\\u0001\x7f"
                 "é\""},
        JsonCase{"ListOfValidEntries",
                 [](SaveData& r) {
                     r.gunReward.Set(1, 4);
                     r.gunReward.RemoveAt(12);
                 },
                 "  \"gunReward\": [0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]"},
        JsonCase{"StringList",
                 [](SaveData& r) {
                     r.safeHousePeople = StringList::Of({"Zoë", std::nullopt});
                 },
                 "  \"safeHousePeople\": [\"Zoë\", null]"},
        JsonCase{"NullList", [](SaveData& r) { r.jobsTracker = IntList::Null(); }, "  \"jobsTracker\": null"}),
    [](const testing::TestParamInfo<JsonCase>& i) { return std::string(i.param.name); });

TEST(SaveCodecJsonShape, OneObjectWithTheFieldsInFileOrder) {
    const std::string json = SaveCodec::ToJson(SaveData{});
    EXPECT_EQ(json.substr(0, 28), "{\n  \"gold\": 0,\n  \"gems\": 10,");
    EXPECT_EQ(json.substr(json.size() - 28), ",\n  \"secondsPlayedGame\": 0\n}");
}

}  // namespace
}  // namespace ravel::game
