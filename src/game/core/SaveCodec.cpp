/*
 * Turns a save record into file bytes, back again, and into readable JSON. The binary work goes to
 * SaveWriter and SaveReader, and a SaveReadFailure thrown by the reader ends here as a false
 * result. The JSON path walks the field table and lets overloads pick each value's form.
 */
#include "game/core/SaveCodec.h"

#include <type_traits>

#include "engine/text/JsonWriter.h"
#include "game/core/save/SaveField.h"
#include "game/core/save/SaveReadFailure.h"
#include "game/core/save/SaveReader.h"
#include "game/core/save/SaveWriter.h"

namespace ravel::game {

namespace {

void AppendJson(JsonWriter& json, int64_t v) { json.Number(v); }
void AppendJson(JsonWriter& json, int32_t v) { json.Number(v); }
void AppendJson(JsonWriter& json, bool v) { json.Bool(v); }
void AppendJson(JsonWriter& json, float v) { json.Number(v); }
// The text as the file would hold it: the writer repairs ill-formed UTF-8 as the save writer does.
void AppendJson(JsonWriter& json, const SaveString& s) {
    if (s) json.String(*s);
    else json.Null();
}
template <class T>
void AppendJson(JsonWriter& json, const SaveList<T>& l) {
    if (l.isNull) {
        json.Null();
        return;
    }
    json.BeginArray();
    for (int i = 0; i < l.Count(); ++i) AppendJson(json, l.Get(i));
    json.EndArray();
}

}  // namespace

namespace SaveCodec {

std::vector<uint8_t> Write(const SaveData& record) { return SaveWriter::Write(record); }

bool Read(std::span<const uint8_t> bytes, SaveData& out, ReadError* error) {
    try {
        // The reader must return a whole record before the assignment starts, so its throw leaves
        // out as it was.
        out = SaveReader::Read(bytes);
        return true;
    } catch (const SaveReadFailure& f) {
        if (error) *error = {f.offset, f.expected};
        return false;
    }
}

std::string ToJson(const SaveData& record) {
    JsonWriter json(JsonWriter::Layout::Indented);
    json.BeginObject();
    for (const SaveField& f : SaveField::All()) {
        json.Key(f.name);
        // The visit yields a member pointer of the field's own static type, which is what selects
        // the AppendJson overload.
        std::visit([&](auto m) { AppendJson(json, record.*m); }, f.member);
    }
    json.EndObject();
    return json.Take();
}

}  // namespace SaveCodec

}  // namespace ravel::game
