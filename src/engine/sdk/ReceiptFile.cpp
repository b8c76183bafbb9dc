#include "engine/sdk/ReceiptFile.h"

#include <cstdint>

#include "engine/platform/DataFolder.h"
#include "engine/text/JsonWriter.h"
#include "engine/text/Utf8.h"

namespace ravel {

namespace {

// A strict reader of the JSON the receipts document is made of. It keeps only
// what a receipt needs: strings inside objects inside the one array; any other
// value is read and dropped.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool Document(std::vector<Receipt>& out) {
        if (!Expect('{')) return false;
        bool sawReceipts = false;
        if (!Members([&](const std::string& key) {
                if (key != "receipts") return SkipValue();
                sawReceipts = true;
                return Array(out);
            }))
            return false;
        Space();
        if (at_ != text_.size()) return Fail("text after the document");
        if (!sawReceipts) return Fail("no \"receipts\" member");
        return true;
    }

    std::string why() const { return why_ + " at byte " + std::to_string(failedAt_); }

private:
    template <class OnMember>
    bool Members(OnMember onMember) {  // after '{', up to and with '}'
        Space();
        if (Peek() == '}') return ++at_, true;
        for (;;) {
            std::string key;
            Space();
            if (!String(key) || !Expect(':') || !onMember(key)) return false;
            Space();
            if (Peek() == ',') {
                ++at_;
                continue;
            }
            return Expect('}');
        }
    }

    bool Array(std::vector<Receipt>& out) {
        if (!Expect('[')) return false;
        Space();
        if (Peek() == ']') return ++at_, true;
        for (;;) {
            Receipt r;
            if (!Expect('{') || !Members([&](const std::string& key) {
                    if (key == "product") return Space(), String(r.product);
                    if (key == "transaction") return Space(), String(r.transaction);
                    return SkipValue();
                }))
                return false;
            if (r.product.empty()) return Fail("a receipt without a product");
            out.push_back(std::move(r));
            Space();
            if (Peek() == ',') {
                ++at_;
                continue;
            }
            return Expect(']');
        }
    }

    bool SkipValue() {
        Space();
        const char c = Peek();
        if (c == '"') {
            std::string ignored;
            return String(ignored);
        }
        if (c == '{') return ++at_, Members([&](const std::string&) { return SkipValue(); });
        if (c == '[') {
            ++at_;
            Space();
            if (Peek() == ']') return ++at_, true;
            for (;;) {
                if (!SkipValue()) return false;
                Space();
                if (Peek() == ',') {
                    ++at_;
                    continue;
                }
                return Expect(']');
            }
        }
        for (std::string_view word : {"true", "false", "null"})
            if (text_.substr(at_, word.size()) == word) return at_ += word.size(), true;
        const size_t start = at_;
        if (Peek() == '-') ++at_;
        while (at_ < text_.size() && std::string_view("0123456789.eE+-").find(text_[at_]) != std::string_view::npos)
            ++at_;
        return at_ > start ? true : Fail("a value expected");
    }

    bool String(std::string& out) {
        if (!Expect('"')) return false;
        out.clear();
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return Fail("a control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) break;
            const char e = text_[at_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    uint32_t cp = 0;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp < 0xDC00 && text_.substr(at_, 2) == "\\u") {
                        at_ += 2;
                        uint32_t low = 0;
                        if (!Hex4(low)) return false;
                        if (low >= 0xDC00 && low < 0xE000) cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    Utf8::Append(out, static_cast<char32_t>(cp));
                    break;
                }
                default:
                    return Fail("an unknown escape");
            }
        }
        return Fail("a string without its end");
    }

    bool Hex4(uint32_t& out) {
        if (at_ + 4 > text_.size()) return Fail("a short \\u escape");
        for (int i = 0; i < 4; ++i) {
            const char h = text_[at_++];
            const int d = h >= '0' && h <= '9'   ? h - '0'
                          : h >= 'a' && h <= 'f' ? h - 'a' + 10
                          : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                 : -1;
            if (d < 0) return Fail("a bad \\u escape");
            out = out * 16 + static_cast<uint32_t>(d);
        }
        return true;
    }

    bool Expect(char c) {
        Space();
        if (Peek() != c) return Fail(std::string("'") + c + "' expected");
        ++at_;
        return true;
    }
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void Space() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    bool Fail(std::string why) {
        if (why_.empty()) {
            why_ = std::move(why);
            failedAt_ = at_;
        }
        return false;
    }

    std::string_view text_;
    size_t at_ = 0;
    std::string why_;
    size_t failedAt_ = 0;
};

}  // namespace

ReceiptFile::Loaded ReceiptFile::Read(const std::string& path) {
    Loaded loaded;
    std::vector<uint8_t> bytes;
    switch (DataFolder::ReadFile(path, bytes, &loaded.why)) {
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
    Reader reader(text);
    if (reader.Document(out)) return true;
    out.clear();
    if (why) *why = reader.why();
    return false;
}

}  // namespace ravel
