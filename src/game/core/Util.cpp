/*
 * Gates haptics, copies transforms, and turns texts into colours, hours and time points. The date
 * parser is the largest part: ReadNumber and Expect move one shared position through the text, so
 * their calls must follow the order of its characters. The numbers they collect are range-checked,
 * then mktime reads them as local time.
 */
#include "game/core/Util.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "engine/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/core/ControllerLink.h"
#include "game/core/gv.h"
#include "game/core/pd.h"

namespace ravel::game {

void Util::Vibrate(HapticType type) {
    if (vibrationIsLocked || !pd::saveData().haptics) return;
    if (Engine* engine = Engine::CurrentOrNull()) engine->haptics().Play(type);
    // The lock is requested even when no engine was there to play the haptic.
    ControllerLink::VibrationLock();
}

Color Util::GetColor(const std::string& hex, double alpha) {
    Color c = Color::ParseHtml("#" + hex).value_or(Color::Black());
    c.a = static_cast<float>(alpha);
    return c;
}

void Util::MirrorRef(Object& obj, const Object& ref) {
    // The parent comes first because the local values copied next are relative to it.
    obj.SetParent(ref.parent());
    obj.transform().SetLocalScale(ref.transform().localScale());
    obj.transform().SetLocalEulerAngles(ref.transform().localEulerAngles());
    obj.transform().SetLocalPosition(ref.transform().localPosition());
}

std::string Util::FixDateString(const std::string& str) {
    auto digit = [&](int i) { return std::isdigit(static_cast<unsigned char>(str[static_cast<size_t>(i)])) != 0; };
    // The length test must stay first: it keeps the digit and compare positions inside the text.
    if (str.size() != 5 || !digit(0) || !digit(1) || str.compare(2, 3, ":60") != 0) return str;
    const int hour = (str[0] - '0') * 10 + (str[1] - '0');
    if (hour > 18) return str;
    char buf[16];
    // "09:60" gives hour 9 and so "10:00"; the limit of 18 above keeps the result at "19:00" or
    // earlier.
    std::snprintf(buf, sizeof buf, "%02d:00", hour + 1);
    return buf;
}

int Util::Rand(int amt) { return Random::Range(0, amt); }

void Util::ScreenShake() { ControllerLink::ShakeCamera(); }

void Util::Show(Object* o, bool on) {
    if (o) o->SetActive(on);
}

namespace {

// Reads an unsigned number of minDigits..maxDigits digits at pos.
bool ReadNumber(const std::string& s, size_t& pos, int minDigits, int maxDigits, int& out) {
    // Callers ask for at most four digits, so n cannot overflow. On failure pos and out have still
    // changed, so a caller must give up rather than try another form from there.
    int n = 0, digits = 0;
    while (pos < s.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        n = n * 10 + (s[pos++] - '0');
        ++digits;
    }
    out = n;
    return digits >= minDigits;
}

bool Expect(const std::string& s, size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> Util::ConvertStringToDateTime(const std::string& str) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    size_t p = 0;
    // A valid slash date never has '-' as its fifth character, so this one test picks the form.
    const bool iso = str.size() > 4 && str[4] == '-';
    if (iso) {
        if (!ReadNumber(str, p, 4, 4, year) || !Expect(str, p, '-') || !ReadNumber(str, p, 2, 2, month) ||
            !Expect(str, p, '-') || !ReadNumber(str, p, 2, 2, day))
            return std::nullopt;
        if (!(Expect(str, p, ' ') || Expect(str, p, 'T'))) return std::nullopt;
        if (!ReadNumber(str, p, 2, 2, hour) || !Expect(str, p, ':') || !ReadNumber(str, p, 2, 2, minute) ||
            !Expect(str, p, ':') || !ReadNumber(str, p, 2, 2, second) || hour > 23)
            return std::nullopt;
    } else {
        if (!ReadNumber(str, p, 1, 2, month) || !Expect(str, p, '/') || !ReadNumber(str, p, 1, 2, day) ||
            !Expect(str, p, '/') || !ReadNumber(str, p, 4, 4, year) || !Expect(str, p, ' '))
            return std::nullopt;
        if (!ReadNumber(str, p, 1, 2, hour) || !Expect(str, p, ':') || !ReadNumber(str, p, 2, 2, minute) ||
            !Expect(str, p, ':') || !ReadNumber(str, p, 2, 2, second) || !Expect(str, p, ' '))
            return std::nullopt;
        // The length test comes before the indexing, so both str[p] and str[p + 1] exist when
        // read.
        if (hour < 1 || hour > 12 || p + 2 != str.size() || str[p + 1] != 'M') return std::nullopt;
        // hour % 12 turns 12 into 0: 12 PM is 12, 12 AM is 0 and 3 PM is 15.
        if (str[p] == 'P') hour = hour % 12 + 12;
        else if (str[p] == 'A') hour = hour % 12;
        else return std::nullopt;
        p += 2;
    }
    // The day has no upper limit here; the comparison after mktime rejects one past the month's
    // end.
    if (p != str.size() || month < 1 || month > 12 || day < 1 || minute > 59 || second > 59) return std::nullopt;

    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // the zone's own rule for that date
    // mktime normalizes tm in place, so the requested day and month are kept for comparison.
    std::tm asked = tm;
    const std::time_t t = std::mktime(&tm);
    // mktime rolls a 31st of April over into May: such a date does not exist.
    if (t == static_cast<std::time_t>(-1) || tm.tm_mday != asked.tm_mday || tm.tm_mon != asked.tm_mon)
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace ravel::game
