#pragma once
#include <array>
#include <string>
#include <string_view>

namespace ravel::game {

// One language the game speaks.
struct Language {
    const char* code;        // the language file's suffix and the record's activeLanguage ("eng", "fr" ...)
    const char* systemName;  // the device's name for it ("English", "ChineseTraditional" ...)
    const char* buttonType;  // the type string of its button on the language screen
    const char* ownName;     // its name in itself, as its button shows it in every language
};

// The twelve languages, in the language screen's order (two columns, left to right).
// The localizer, the language screen and the command line all read this table.
inline constexpr std::array<Language, 12> kLanguages{{
    {"eng", "English", "languageEnglish", "English"},
    {"fr", "French", "languageFrench", "Français"},
    {"es", "Spanish", "languageSpanish", "Español"},
    {"de", "German", "languageGerman", "Deutsch"},
    {"it", "Italian", "languageItalian", "Italiano"},
    {"ja", "Japanese", "languageJapanese", "日本語"},
    {"cn", "ChineseSimplified", "languageSC", "简体中文"},
    {"tw", "ChineseTraditional", "languageTC", "繁體中文"},
    {"ru", "Russian", "languageRussian", "Русский"},
    {"vi", "Vietnamese", "languageViet", "Tiếng Việt"},
    {"ko", "Korean", "languageKorean", "한국어"},
    {"pt", "Portuguese", "languagePortra", "Português"},
}};

// The language of a code; null for any other code.
const Language* FindLanguage(std::string_view code);
// Every code, space-separated, in table order ("eng fr es ..."), for messages.
std::string LanguageCodeList();

}  // namespace ravel::game
