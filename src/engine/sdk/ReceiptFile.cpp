#include "engine/sdk/ReceiptFile.h"

#include <cstdint>

#include "engine/platform/DataFolder.h"
#include "engine/text/JsonReader.h"
#include "engine/text/JsonWriter.h"

namespace ravel {

ReceiptFile::Loaded ReceiptFile::Read(const std::string& path) {
    Loaded loaded;
    std::vector<uint8_t> bytes;
    switch (DataFolder::ReadFile(path, kMaxBytes, bytes, &loaded.why)) {
        case DataFolder::ReadResult::Missing:
            loaded.status = Status::Missing;
            return loaded;
        case DataFolder::ReadResult::Failed:
            loaded.status = Status::Damaged;
            return loaded;
        case DataFolder::ReadResult::Ok:
            break;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    loaded.status = Parse(text, loaded.receipts, &loaded.why) ? Status::Ok : Status::Damaged;
    if (loaded.status == Status::Damaged) loaded.receipts.clear();
    return loaded;
}

bool ReceiptFile::Write(const std::string& path, const std::vector<Receipt>& receipts) {
    const std::string text = ToJson(receipts) + "\n";
    return DataFolder::WriteFileReplacing(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string ReceiptFile::ToJson(const std::vector<Receipt>& receipts) {
    JsonWriter json(JsonWriter::Layout::Indented);
    json.BeginObject().Key("receipts").BeginArray();
    for (const Receipt& r : receipts)
        json.BeginObject().Key("product").String(r.product).Key("transaction").String(r.transaction).EndObject();
    json.EndArray().EndObject();
    return json.Take();
}

bool ReceiptFile::Parse(std::string_view text, std::vector<Receipt>& out, std::string* why) {
    out.clear();
    auto fail = [&](std::string what) {
        // Drops the receipts already read: a good first entry followed by one without a product
        // leaves the list empty.
        out.clear();
        if (why) *why = std::move(what);
        return false;
    };
    std::string error;
    const std::optional<JsonValue> doc = JsonReader::Parse(text, &error);
    if (!doc) return fail(error);
    const JsonValue* list = doc->Find("receipts");
    if (!list) return fail("no \"receipts\" member");
    if (list->type != JsonValue::Type::Array) return fail("\"receipts\" is not a list");
    // Members it does not know are skipped, so a later store may add some.
    for (const JsonValue& item : list->items) {
        Receipt r{item.StringOr("product"), item.StringOr("transaction")};
        // Only the product is required; an empty transaction is let through.
        if (r.product.empty()) return fail("a receipt without a product");
        out.push_back(std::move(r));
    }
    return true;
}

}  // namespace ravel
