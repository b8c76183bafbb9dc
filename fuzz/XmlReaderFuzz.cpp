// The XML reader on arbitrary bytes: it must refuse (with a place inside the input) or accept without
// crashing, hanging or reading past its input; the markup it hands out for an element must be a slice
// of the input that reads again on its own. The language-file element class is run over the same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/xml/XmlReader.h"
#include "game/localization/OstraXML.h"

using ravel::XmlError;
using ravel::XmlNodeType;
using ravel::XmlReader;

namespace {

void CheckPlace(const XmlError& e, std::string_view input) {
    if (e.Line() < 1 || e.Column() < 1 || e.Line() > input.size() + 1 || e.Column() > input.size() + 1)
        __builtin_trap();
}

void ReadAll(std::string_view text) {
    XmlReader reader(text);
    while (reader.Read()) {
        const std::string_view raw = reader.Raw();
        if (raw.empty() || raw.data() < text.data() || raw.data() + raw.size() > text.data() + text.size())
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        ReadAll(input);
    } catch (const XmlError& e) {
        CheckPlace(e, input);
    }

    // Every element's outer markup, taken as it comes, must be a whole document by itself.
    std::string_view outer;
    try {
        XmlReader reader(input);
        reader.Read();
        while (!reader.AtEnd()) {
            if (reader.NodeType() != XmlNodeType::Element) {
                reader.Read();
                continue;
            }
            outer = reader.ReadOuterXml();
            if (outer.empty() || outer.front() != '<' || outer.back() != '>' || outer.data() < input.data() ||
                outer.data() + outer.size() > input.data() + input.size())
                __builtin_trap();
            try {
                ReadAll(outer);
            } catch (const XmlError&) {
                __builtin_trap();
            }
        }
    } catch (const XmlError& e) {
        CheckPlace(e, input);
    }

    try {
        const ravel::game::OstraXML xml(input);
        (void)xml.ToString();
    } catch (const XmlError&) {}
    return 0;
}
