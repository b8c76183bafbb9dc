/*
 * Works out the save record's formulas, times the session and the street, and drives sound pitch
 * and the screen flash. The formulas read the record afresh at each call, so an upgrade counts at
 * once. Both timers read Now(), so a substituted clock moves them together. AddGold changes the
 * record only in memory; SetLanguage also saves it.
 */
#include "game/core/gv.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ControllerLink.h"
#include "game/core/SoundEffects.h"
#include "game/core/Util.h"
#include "game/core/pd.h"

namespace ravel::game {

namespace {

// A formula's 64-bit result as the 32-bit number the game stores and shows.
int32_t Held(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Widening before the multiplication matters: level 300000000 gives 3000000100, which Held cuts to
// 2147483647, where 32-bit arithmetic would overflow. Level 3 gives 130.
int32_t gv::GetSpeedCost() { return Held(int64_t{pd::saveData().upgrade0} * 10 + 100); }
int32_t gv::GetSpeedValue() { return Held(int64_t{pd::saveData().upgrade0} * 2); }
int32_t gv::GetMaxCost() { return 100; }
int32_t gv::GetMaxValue() { return Held(int64_t{pd::saveData().upgrade1} + 3); }
int32_t gv::GetCashCost() { return Held(int64_t{pd::saveData().upgrade2} * 10 + 100); }
int32_t gv::GetCashValue() { return Held(int64_t{pd::saveData().upgrade2} * 10 + 50); }
int32_t gv::GetIsBossLevel() { return pd::saveData().bossCounter > 2 ? 1 : 0; }
int32_t gv::GetLevelMaxXP(int32_t lvl) { return Held(int64_t{lvl} * 50 + 100); }
int32_t gv::GetGunID() { return tempOfferGunID != -1 ? tempOfferGunID : pd::saveData().currentGun; }
bool gv::isNoAds() { return pd::saveData().removedAds; }

void gv::AddGold(int64_t amount) {
    int64_t& gold = pd::saveData().gold;
    // On overflow the builtin has already stored the wrapped sum, so gold must be replaced.
    // Overflow needs both operands of one sign, so the sign of amount tells which limit was
    // passed.
    if (__builtin_add_overflow(gold, amount, &gold))
        gold = amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

void gv::CountUp(int32_t& counter) {
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

void gv::ResetStartTime() { startedGameTime = Now(); }

int32_t gv::GetTimePassed() { return GetSecondsPassed(startedGameTime, Now()); }

int32_t gv::GetSecondsPassed(TimePoint d1, TimePoint d2) {
    const double seconds = std::chrono::duration<double>(d2 - d1).count();
    // The cast truncates toward zero; held in range first, where a cast would be undefined.
    const double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(seconds, lo, hi));
}

void gv::StartLevelTime() { startTime = Now(); }

float gv::GetLevelTime() { return std::chrono::duration<float>(Now() - startTime).count(); }

void gv::SetLanguage(const std::string& code) {
    pd::saveData().activeLanguage = code;
    pd::save();
    ControllerLink::LoadLanguage(code);
}

void gv::ResetClothesSafe() {
    savedClothes0 = -1;
    savedClothes1 = -1;
    savedHairID = -1;
    savedHat = -1;
}

void gv::SetZombieColor(int32_t id) {
    if (id != -1) {
        // The index is stored unchecked, so the caller must pass a valid one. This path draws
        // nothing from the game's random source, unlike the one below.
        zombieColorID = id;
        return;
    }
    zombieColorID = Random::Range(0, ControllerLink::ZombieColorCount());
    Log::Info("ZOMBIE COLOR ID: " + std::to_string(zombieColorID));
}

void gv::PlaySFX(AudioSource* source, float pitch) {
    if (!source || !pd::saveData().audioEnabled) return;
    if (pitch == -1) {
        // A xorshift step: a nonzero state never becomes zero, while a zero state would stay there
        // for good.
        pitchRandom ^= pitchRandom << 13;
        pitchRandom ^= pitchRandom >> 17;
        pitchRandom ^= pitchRandom << 5;
        // The shift leaves 24 bits, 0 to 16777215, which a float holds exactly; 0 gives 0.8 and
        // the maximum gives 1.
        pitch = 0.8f + 0.2f * static_cast<float>(pitchRandom >> 8) / 16777215.0f;
    }
    source->SetPitch(pitch);
    source->Play();
}

void gv::PlaySFX(Sfx sound, float pitch) {
    if (SoundEffects* effects = ControllerLink::Sounds()) PlaySFX(effects->Source(sound), pitch);
}

void gv::Flash(float amt, float spd) {
    Image* image = ControllerLink::FlashImage();
    if (!image) return;
    // An earlier flash still running would otherwise keep writing its own alpha to the same image.
    Tweens::Cancel(image->object());
    Ref<Image> target = image;
    Tweens::Value(image->object(), amt, 0, spd, [target](float alpha) {
        if (target) target->color = Util::GetColor("FFFFFF", alpha);
    });
}

std::vector<void (*)()>& gv::LaunchValue::Restorers() {
    // A function-local static is built on first use, so fields can register during static
    // initialization whatever its order.
    static std::vector<void (*)()> restorers;
    return restorers;
}

void gv::Reset() {
    // Private fields return too, so the sequence of random pitches starts over; the save record is
    // untouched.
    for (auto restore : LaunchValue::Restorers()) restore();
}

}  // namespace ravel::game
