#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/platform/Haptics.h"

namespace ravel {
class Object;
}

namespace ravel::game {

// Small operations every part of the game shares.
struct Util {
    // True for 0.1 s after each haptic: requests meanwhile are dropped, not queued.
    static inline bool vibrationIsLocked = false;

    // Plays the haptic unless locked or switched off in the settings, then locks
    // (Core::VibrationLock).
    static void Vibrate(HapticType type);
    // (val, val, val), for uniform scales.
    static Vec3 vect(float val) { return {val, val, val}; }
    // "#" + hex as an HTML colour ("FFFFFF", "53FF00") with its alpha replaced;
    // a text that does not parse gives black with that alpha.
    static Color GetColor(const std::string& hex, double alpha);
    // Drops obj exactly where ref stands: ref's parent, then its local scale,
    // Euler angles and position, in that order.
    static void MirrorRef(Object& obj, const Object& ref);
    // "HH:60" with HH from 00 to 18 becomes the next whole hour ("18:60" gives
    // "19:00"); any other text comes back unchanged.
    static std::string FixDateString(const std::string& str);
    // 0 up to but excluding amt, from the game's random source.
    static int Rand(int amt);
    static void ScreenShake();
    // Shows or hides a part of a screen or model the content may leave out:
    // nothing when the reference is empty. For a component, its object.
    static void Show(Object* o, bool on);
    template <class T>
    static void Show(const Ref<T>& part, bool on) {
        if (!part) return;
        if constexpr (std::is_same_v<T, Object>) Show(part.get(), on);
        else Show(&part->object(), on);
    }
    // Reads a local date and time written as the game writes one,
    //   "M/D/YYYY h:mm:ss AM" or "... PM" (month and day without leading zeros,
    //   12-hour clock), or "YYYY-MM-DD HH:MM:SS" (24-hour clock, 'T' also allowed
    //   between date and time),
    // with nothing before or after. Any other text, or a date that does not exist
    // (a 31st of April), gives nothing.
    static std::optional<std::chrono::system_clock::time_point> ConvertStringToDateTime(const std::string& str);
    static void Setup() {}
};

}  // namespace ravel::game
