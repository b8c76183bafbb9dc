/*
 * Fills text components with wording looked up by key and refills them when the language changes.
 * ParseXML turns a language file into KeyData; str looks a key up there, puts in the number and
 * goes through SetReference, which records the component in TextReferences. Requests made before
 * the first ParseXML wait in TooFastInits and are replayed at its end. ParseXML leaves texts
 * filled earlier as they are, so UpdateReferences has to run after it to refill them. Spacing
 * follows the code in the save record, not the one passed to ParseXML, so the record must be
 * current before ParseXML runs.
 */
#include "game/localization/Localizer.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/platform/DeviceLanguage.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/localization/Fonts.h"

#include "game/localization/Languages.h"
#include "game/localization/OstraXML.h"

namespace ravel::game {

namespace {

// The entries of a language file, in file order; nothing when the text is not
// one element with at least one entry (why goes to reason).
std::optional<std::vector<StringKeyData>> ReadEntries(const std::string& text, std::string& reason) {
    // OstraXML throws on malformed text; catching it here turns that into nullopt with a reason,
    // which lets ParseXML fall back to English.
    try {
        const OstraXML root(text);
        Log::Info("NUM CHILDREN IS " + std::to_string(root.NumChildren()));
        std::vector<StringKeyData> entries;
        for (int i = 0; i < root.NumChildren(); ++i) {
            // An entry without a name attribute is still kept, but with no key, so GetString
            // passes over it.
            const OstraXML::Ptr child = root.GetChildAt(i);
            entries.push_back({child->GetAttribute("name"), child->Text()});
        }
        if (entries.empty()) reason = "no entries";
        if (entries.empty()) return std::nullopt;
        return entries;
    } catch (const std::exception& e) {
        reason = e.what();
        return std::nullopt;
    }
}

// A code that is not listed here keeps the designed spacing.
bool ZeroSpacing(const std::string& code) { return code == "cn" || code == "tw" || code == "ko" || code == "ja"; }

}  // namespace

// The match with kLanguages is exact, case included; a name that is not found gives English.
std::string Localizer::CodeFor(const std::string& name) {
    if (name == "Chinese") return "cn";  // the device's older name for simplified Chinese
    for (const Language& l : kLanguages)
        if (name == l.systemName) return l.code;
    return "eng";
}

bool Localizer::IsLanguageCode(const std::string& code) { return FindLanguage(code) != nullptr; }

std::string Localizer::ActiveCode() {
    const auto& active = pd::saveData().activeLanguage;
    return active ? *active : "eng";
}

void Localizer::DecideLanguage() {
    const std::string name = systemLanguage.empty() ? DeviceLanguage::Name() : systemLanguage;
    gv::SetLanguage(CodeFor(name));
}

void Localizer::ParseXML(const std::string& lang) {
    // The code comes from the save file, which a player can edit: it only ever
    // selects one of the twelve resources, never a name of its own.
    std::string code = lang;
    if (!IsLanguageCode(code)) {
        // Cut to 40 bytes so that an overlong code does not fill the log.
        Log::Warning("Unknown language code, using English: " + code.substr(0, 40));
        code = "eng";
    }
    const std::string name = "qzo_" + code;
    Log::Info("PATH: " + name);

    std::optional<std::vector<StringKeyData>> entries;
    // Stands when LoadText gives nothing; ReadEntries overwrites it when the text was there but
    // could not be used.
    std::string reason = "missing";
    if (auto text = Resources::LoadText(name)) entries = ReadEntries(*text, reason);
    if (!entries && code != "eng") {
        Log::Error("Language file " + name + " unusable (" + reason + "), using English");
        std::string ignored;
        if (auto text = Resources::LoadText("qzo_eng")) entries = ReadEntries(*text, ignored);
    } else if (!entries) {
        Log::Error("Language file " + name + " unusable (" + reason + "); keys show as themselves");
    }

    // Replaced as a whole, so no entry of the previous language is left behind.
    KeyData = entries ? std::move(*entries) : std::vector<StringKeyData>{};
    // Set even after a failed read, and before the replay: with KeyData empty, str would otherwise
    // hold the same requests back again.
    fileRead_ = true;
    Log::Info("PARSE COMPLETE: " + std::to_string(KeyData.size()));
    if (!KeyData.empty()) Log::Info("PARSE 0: " + KeyData[0].key.value_or("") + "  " + KeyData[0].value);

    // Swapping the requests out leaves TooFastInits empty, so a later ParseXML does not replay
    // them. Requests whose text has been destroyed are skipped.
    std::vector<TooFastLocalizationData> held;
    held.swap(TooFastInits);
    for (const TooFastLocalizationData& r : held)
        if (Text* t = r._textRef.get()) str(t, r._key, r._number, true);
}

void Localizer::str(Text* textRef, const std::string& key, const std::string& num, bool addToList) {
    if (!textRef) return;
    // KeyData is also empty after a failed read; fileRead_ tells that case, where the key itself
    // is shown, from a file not read yet.
    if (KeyData.empty() && !fileRead_) {
        TooFastInits.push_back({key, Ref<Text>(textRef), num});
        return;
    }
    Log::Info("ATTEMPTING LOCALIZE: " + textRef->object().name + "  " + key);
    std::string text = GetString(key);
    if (!num.empty()) text = AddNum(text, num);
    SetReference(textRef, key, num, addToList);
    textRef->text = text;
    textRef->font = Fonts::FaceFor(Fonts::Base);
}

// The designed spacing is stored once, when the text is first remembered, and later calls reuse
// it. A text designed with spacing 4 gets 0 in "ko" and 4 again in "eng".
void Localizer::SetReference(Text* textRef, const std::string& key, const std::string& num, bool addToList) {
    const bool zero = ZeroSpacing(ActiveCode());
    auto apply = [&](const TextReference& r) {
        textRef->characterSpacing = zero ? 0 : r.charSpacing;
        textRef->lineSpacing = zero ? 0 : r.lineSpacing;
    };
    for (TextReference& r : TextReferences) {
        if (r.reference.get() == textRef) {
            r.key = key;
            r.num = num;
            apply(r);
            return;
        }
    }
    // Takes the spacing from the component before apply overwrites it; the other order would store
    // 0 as the design.
    TextReference r{Ref<Text>(textRef), key, num, textRef->characterSpacing, textRef->lineSpacing};
    apply(r);
    if (addToList) TextReferences.push_back(std::move(r));
}

void Localizer::UpdateReferences() {
    for (size_t i = 0; i < TextReferences.size();) {
        Text* t = TextReferences[i].reference.get();
        if (!t) {
            // The next entry moves into slot i, so i must not advance.
            TextReferences.erase(TextReferences.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Copies: str looks the entry up again and may write to it.
        const std::string key = TextReferences[i].key, num = TextReferences[i].num;
        str(t, key, num, true);
        ++i;
    }
}

// Copies the stretch before each placeholder, then num, and goes on behind the placeholder, so num
// itself is not searched. With "x{number}!" and "3" the match is at 1, from becomes 9 and the
// result is "x3!".
std::string Localizer::AddNum(const std::string& base, const std::string& num) {
    static const std::string placeholder = "{number}";
    std::string out;
    size_t from = 0;
    for (size_t at; (at = base.find(placeholder, from)) != std::string::npos; from = at + placeholder.size())
        out += base.substr(from, at - from) + num;
    return out + base.substr(from);
}

std::string Localizer::GetString(const std::string& key) {
    for (const StringKeyData& e : KeyData)
        if (e.key && *e.key == key) return e.value;
    return key;
}

// fileRead_ has to go back together with KeyData; left true, early requests would show their keys
// instead of waiting.
void Localizer::Reset() {
    KeyData.clear();
    TextReferences.clear();
    TooFastInits.clear();
    systemLanguage.clear();
    fileRead_ = false;
}

}  // namespace ravel::game
