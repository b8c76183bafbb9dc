/*
 * Turns a POSIX locale string into a language name: the string is cut into language, territory and
 * modifier, each lowercased, and the language code is looked up in a table. Chinese is settled
 * before the table, since its name depends on more than the code. A code the table lacks ends as
 * English.
 */
#include "engine/platform/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

namespace ravel {

namespace {

struct LanguageName {
    const char* code;  // ISO 639-1
    const char* name;
};

constexpr LanguageName kNames[] = {
    {"en", "English"},   {"fr", "French"},     {"es", "Spanish"},    {"de", "German"}, {"it", "Italian"},
    {"ja", "Japanese"},  {"ru", "Russian"},    {"vi", "Vietnamese"}, {"ko", "Korean"}, {"pt", "Portuguese"},
    {"nl", "Dutch"},     {"pl", "Polish"},     {"sv", "Swedish"},    {"da", "Danish"}, {"fi", "Finnish"},
    {"nb", "Norwegian"}, {"no", "Norwegian"},  {"tr", "Turkish"},    {"el", "Greek"},  {"cs", "Czech"},
    {"hu", "Hungarian"}, {"ro", "Romanian"},   {"uk", "Ukrainian"},  {"ar", "Arabic"}, {"he", "Hebrew"},
    {"th", "Thai"},      {"id", "Indonesian"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string DeviceLanguage::FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const size_t cut = locale.find_first_of(".@");
    std::string_view base = locale.substr(0, cut);
    const size_t sep = base.find_first_of("_-");
    const std::string language = Lower(base.substr(0, sep));
    const std::string territory = sep == std::string_view::npos ? "" : Lower(base.substr(sep + 1));
    // A codeset may come before the modifier, as in "sr_RS.UTF-8@latin": cut then stands at the
    // dot and "@" is searched for separately.
    const std::string modifier =
        cut != std::string_view::npos && locale[cut] == '@'
            ? Lower(locale.substr(cut + 1))
            : (locale.find('@') != std::string_view::npos ? Lower(locale.substr(locale.find('@') + 1)) : "");
    // "zh_TW.UTF-8" arrives as language "zh" and territory "tw" and gives ChineseTraditional;
    // "zh_CN" and a bare "zh" give ChineseSimplified.
    if (language == "zh") {
        if (territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant" || modifier == "hant")
            return "ChineseTraditional";
        return "ChineseSimplified";
    }
    for (const LanguageName& n : kNames)
        if (language == n.code) return n.name;
    return "English";  // also "C" and "POSIX"
}

std::string DeviceLanguage::Name() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return FromLocale(v);
    }
    return "English";
}

}  // namespace ravel
