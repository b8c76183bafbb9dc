#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/ZombieType.h"

namespace ravel {
class AudioSource;
}

namespace ravel::game {

class Core;

// The game's sound effects, each a source of the main scene's SoundEffects.
enum class Sfx { Shot, Hit, Explosion, Reload, Button };

// One field of gv and its launch value, written once: the field, and the
// way back to that value that gv::Reset runs.
// clang-format off
#define RAVEL_GV(type, name, ...)         \
    static inline type name{__VA_ARGS__}; \
    static inline const LaunchValue name##Launch_{[] { name = std::type_identity_t<type>{__VA_ARGS__}; }}
// clang-format on

// The running game's shared state and its small formulas. Nothing of it is
// saved: every launch starts from the values below, and Reset() gives them back
// (tests start each case from a fresh launch).
struct gv {
    // Registers a field's return to its launch value (see RAVEL_GV).
    struct LaunchValue {
        explicit LaunchValue(void (*restore)()) { Restorers().push_back(restore); }
        static std::vector<void (*)()>& Restorers();
    };

    using Clock = std::chrono::system_clock;
    using TimePoint = Clock::time_point;

    RAVEL_GV(Core*, core, nullptr);        // the game controller, set at its creation, never cleared
    RAVEL_GV(bool, GAOK, false);           // analytics ready; level events send nothing while false
    RAVEL_GV(bool, hasAskedRate, false);   // no rule reads it
    RAVEL_GV(TimePoint, startedGameTime);  // end of start-up (ResetStartTime); the epoch until then
    RAVEL_GV(bool, gameIsOver, false);     // no rule reads it
    // No interstitials, and every rewarded request granted without an advert
    // (developer menu only).
    RAVEL_GV(bool, totalAdsRemove, false);
    RAVEL_GV(std::string, deviceMode, "normal");  // "ipad", "old" or "normal" by the screen's shape
    RAVEL_GV(int32_t, playerHealth, 10);          // no rule reads it
    RAVEL_GV(int32_t, maxLevels, 2);              // no rule reads it
    // Streets per road: the level-complete screen counts streetProgress up to it.
    RAVEL_GV(int32_t, streetMax, 2);
    // The current road's end stop, each 0 or 1; all four go back to 0 when the
    // city screen opens.
    RAVEL_GV(int32_t, isGunShop, 0);
    RAVEL_GV(int32_t, isStorage, 0);
    RAVEL_GV(int32_t, isSafeHouse, 0);
    RAVEL_GV(int32_t, isBoss, 0);
    // The look of the survivor carried from the street into the safe house; -1 none.
    RAVEL_GV(int32_t, savedHairID, -1);
    RAVEL_GV(int32_t, savedClothes0, -1);
    RAVEL_GV(int32_t, savedClothes1, -1);
    // The hat colour, held like the others so that the runner and the seated
    // survivor of one street wear the same hat; -1 none.
    RAVEL_GV(int32_t, savedHat, -1);
    RAVEL_GV(int32_t, laserRounds, 0);   // streets left on the gun lent by an offer
    RAVEL_GV(int32_t, cityMax, 9);       // no rule reads it
    RAVEL_GV(int32_t, bulletCount, 0);   // rounds left in the magazine
    RAVEL_GV(int32_t, bulletMax, 100);   // magazine size of the current gun
    RAVEL_GV(float, reloadSpeed, 3.0f);  // no rule reads it
    // Model of the survivor who runs the next street; empty: the street chooses.
    RAVEL_GV(std::string, runnerLoadPath);
    RAVEL_GV(int32_t, zombieColorID, 0);  // colour index of the zombies
    // Streets cleared on the current road; -1 after the road's last street.
    RAVEL_GV(int32_t, streetProgress, 0);
    RAVEL_GV(int32_t, tempOfferGunID, -1);  // gun lent for the next street; -1 none
    RAVEL_GV(bool, didRetry, false);        // the street was restarted with "retry"
    // Developer override of the street's zombie kind (an entry of ZombieTypes); the
    // kind "king" means no override, and then only its name is read.
    RAVEL_GV(ZombieType, debugZombiePath, "king");
    RAVEL_GV(bool, debugBomber, false);        // developer: force an exploding zombie
    RAVEL_GV(std::string, debugRunner);        // developer: runnerLoadPath override; empty none
    RAVEL_GV(int32_t, debugZombieAmount, -1);  // developer: number of zombies; -1 none
    RAVEL_GV(bool, doubleSpeedActive, false);  // the safe-house double-speed reward is running
    RAVEL_GV(std::vector<std::string>, manNames, "Bob", "Jerry", "Tony", "Ricky", "Sammy", "Joe", "Billy", "Matt",
             "Sam", "Roger", "Sean", "Miguel", "Willy", "Nate", "John");
    RAVEL_GV(std::vector<std::string>, womanNames, "Sarah", "Cindy", "Rose", "Sandra", "Donna", "Michelle", "Alexis",
             "Nora", "Morgan", "Sage", "Tiffany", "Gale", "Sharon", "Mindy");

    // The clock the timers read; empty: the system clock. Tests set it.
    RAVEL_GV(std::function<TimePoint()>, clock);
    static TimePoint Now() { return clock ? clock() : Clock::now(); }

    // ---- safe-house upgrades, by the upgrade levels of the save record; each
    // worked out in 64 bits and held to the 32-bit range, so that no level a
    // save can hold makes a price or a capacity wrap round
    static int32_t GetSpeedCost();              // upgrade0 * 10 + 100
    static int32_t GetSpeedValue();             // upgrade0 * 2, a bonus in percent
    static int32_t GetMaxCost();                // 100, always
    static int32_t GetMaxValue();               // upgrade1 + 3 people
    static int32_t GetCashCost();               // upgrade2 * 10 + 100
    static int32_t GetCashValue();              // upgrade2 * 10 + 50, the cash box's capacity
    static int32_t GetIsBossLevel();            // 1 when bossCounter is above 2, else 0
    static int32_t GetLevelMaxXP(int32_t lvl);  // lvl * 50 + 100
    static int32_t GetGunID();                  // the lent gun if any, else the selected one
    static bool isNoAds();                      // the remove-adverts purchase was made

    // ---- money and counters of the save record: they stop at the most their
    // field can hold instead of wrapping round
    static void AddGold(int64_t amount);    // gold + amount, held within the 64-bit range
    static void CountUp(int32_t& counter);  // counter + 1, held at the 32-bit maximum

    // ---- timers
    static void ResetStartTime();
    static int32_t GetTimePassed();  // whole seconds since ResetStartTime
    // Seconds from d1 to d2 truncated toward zero (negative when d1 is later),
    // held to the 32-bit range.
    static int32_t GetSecondsPassed(TimePoint d1, TimePoint d2);
    static void StartLevelTime();
    // Seconds since the street started (StartLevelTime).
    static float GetLevelTime();

    // ---- other state
    // Stores and saves the language code, then loads its texts and refreshes
    // every text on screen.
    static void SetLanguage(const std::string& code);
    static void ResetClothesSafe();
    // -1: a random skin of the current street's zombie skins (logged); else that index.
    static void SetZombieColor(int32_t id);
    // Plays the source at the pitch (-1: random in [0.8, 1], drawn apart from
    // the game's random source) if sound is on.
    static void PlaySFX(AudioSource* source, float pitch);
    // The same with the scene's source of that sound; nothing while there is none.
    static void PlaySFX(Sfx sound, float pitch = -1);
    // The white flash over the screen: alpha from amt down to 0 over spd seconds.
    static void Flash(float amt, float spd);

    static void Reset();

private:
    RAVEL_GV(TimePoint, startTime);  // when the current street started
    // The sounds' own random pitches: a street plays out the same from a seed
    // whether its sounds play or not.
    RAVEL_GV(uint32_t, pitchRandom, 0x2545F491u);
};

}  // namespace ravel::game
