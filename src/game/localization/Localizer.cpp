#include "game/localization/Localizer.h"

#include <map>

#include "game/core/StandInLog.h"
#include "game/core/gv.h"

namespace ravel::game {

std::string Localizer::CodeFor(const std::string& name) {
    static const std::map<std::string, std::string, std::less<>> codes = {
        {"Chinese", "cn"},  {"ChineseSimplified", "cn"}, {"ChineseTraditional", "tw"}, {"French", "fr"},
        {"German", "de"},   {"Italian", "it"},           {"Japanese", "ja"},            {"Korean", "ko"},
        {"Portuguese", "pt"}, {"Russian", "ru"},         {"Spanish", "es"},             {"Vietnamese", "vi"},
    };
    auto it = codes.find(name);
    return it == codes.end() ? "eng" : it->second;
}

void Localizer::DecideLanguage() {
    standin::Say("Localizer", "DecideLanguage");
    gv::SetLanguage(CodeFor(systemLanguage));
}

void Localizer::ParseXML(const std::string& code) { standin::Say("Localizer", "ParseXML", code); }

void Localizer::UpdateReferences() { standin::Say("Localizer", "UpdateReferences"); }

}  // namespace ravel::game
