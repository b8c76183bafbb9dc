/*
 * Looks up and lists the kLanguages rows; codes must match exactly, and the returned pointer
 * refers into the table itself.
 */
#include "game/localization/Languages.h"

namespace ravel::game {

const Language* FindLanguage(std::string_view code) {
    for (const Language& l : kLanguages)
        if (code == l.code) return &l;
    return nullptr;
}

std::string LanguageCodeList() {
    std::string out;
    for (const Language& l : kLanguages) {
        if (!out.empty()) out += ' ';
        out += l.code;
    }
    return out;
}

}  // namespace ravel::game
