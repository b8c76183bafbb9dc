#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "engine/text/NumberText.h"
#include "game/core/SaveData.h"

// Save records the tests, the interop checks and the benchmark share. The
// interop program builds the same records in C# with the same steps (so the
// lists end with the same capacity and version): keep the two in step.
namespace ravel::game::save_samples {

// 25 residents; one name comes twice, so the file refers back to it.
inline const char* const kResidents[25] = {
    "Anna", "Zoë",     "Łukasz", "Søren",  "José",  "Jürgen",  "Chloé", "Émile", "美咲",
    "ユキ", "Дмитрий", "Ayşe",   "Nguyễn", "Ana 🌟", "O'Brien", "Mia",   "Leo",   "Noah",
    "Ella", "Omar",    "Ivy",    "Kai",    "Rosa",  "Finn",    "Zoë",
};

// The record's lists of numbers, in the order the samples fill them (the
// interop program's random records draw them in this order too).
inline IntList SaveData::*const kIntLists[] = {
    &SaveData::safeHousePeopleHair,
    &SaveData::safeHousePeopleDress,
    &SaveData::safeHousePeopleHat,
    &SaveData::safeHousePeoplePants,
    &SaveData::safeHousePeopleShirt,
    &SaveData::safeHousePeoplePreHair,
    &SaveData::safeHousePeoplePreDress,
    &SaveData::safeHousePeoplePreHat,
    &SaveData::safeHousePeoplePrePants,
    &SaveData::safeHousePeoplePreShirt,
    &SaveData::jobsTracker,
    &SaveData::gunStatus,
    &SaveData::gunReward,
};

// A player deep into the game: every list filled, capacities above sizes.
inline SaveData Full() {
    SaveData r;
    r.gold = 9876543210;  // above 2^31
    r.gems = 35;
    r.savedTime = "2024-03-17 18:42:05";
    r.hiddenLevelID = 57;
    r.totalStreetCount = 57;
    r.currentStreet = 3;
    r.cityProgress = 57;
    r.currentCity = 11;
    r.cityNameLoc = 4;
    r.cityTerrainLoc = 2;
    r.bossModelLoc = 5;
    r.savedCount = 412;
    r.autoAim = 0;
    r.zombiePathLoc = 7;
    r.offeredCount = 9;
    r.rescueLoc = 13;
    r.rescueRewardLoc = 6;
    r.gunShopVisit = 8;
    r.mysteryRewardLoc = 21;
    for (int i = 0; i < 25; ++i) {
        r.safeHousePeople.Add(std::string(kResidents[i]));
        r.safeHousePeopleHair.Add(i % 5);
        r.safeHousePeopleDress.Add(i * 3 % 7);
        r.safeHousePeopleHat.Add(i % 4);
        r.safeHousePeoplePants.Add((i + 2) % 6);
        r.safeHousePeopleShirt.Add(i * 5 % 8);
        r.jobsTracker.Add(i % 3);
    }
    for (const SaveString& name :
         {SaveString("Mara"), SaveString(), SaveString("Zoë"), SaveString("Ивана"), SaveString("Anna")}) {
        r.safeHousePeoplePre.Add(name);
    }
    r.safeHousePeoplePre.RemoveAt(4);
    const int32_t preHair[] = {1, 2, 3, 4}, preDress[] = {6, 5, 4, 3}, preHat[] = {0, 1, 0, 1},
                  prePants[] = {3, 3, 3, 3}, preShirt[] = {7, 0, 7, 0};
    for (int i = 0; i < 4; ++i) {
        r.safeHousePeoplePreHair.Add(preHair[i]);
        r.safeHousePeoplePreDress.Add(preDress[i]);
        r.safeHousePeoplePreHat.Add(preHat[i]);
        r.safeHousePeoplePrePants.Add(prePants[i]);
        r.safeHousePeoplePreShirt.Add(preShirt[i]);
    }
    r.safeHouseMax = 7;
    r.safeHouseMoneyMax = 1500;
    r.safeHouseLevel = 2;
    r.basicJobLoc = 5;
    r.rewardJobLoc = 3;
    r.currentLevel = 6;
    r.levelLoopLoc = 1;
    r.levelProgress = 4;
    r.extrasLoc = 12;
    r.bossCounter = 2;
    r.killedCount = 3571;
    r.milesLeft = 640;
    r.roadsFinished = 14;
    r.firstGrenade = 1;
    r.firstGunMenu = 1;
    r.firstVehicleMenu = 1;
    r.firstExit = 1;
    r.firstSafeHouse = 1;
    r.firstElite = 1;
    r.upgrade0 = 3;
    r.upgrade1 = 2;
    r.upgrade2 = 4;
    r.cashBoxCash = 870;
    r.firstCatch = 1;
    r.currentGun = 4;
    for (int gun : {1, 2, 4, 7}) r.gunStatus.Set(gun, 1);
    r.gunReward.Set(5, 2);
    r.gunReward.Set(9, 1);
    r.currentVehicle = 2;
    r.vehicleReward = 1;
    r.didAskSurvey = 1;
    r.moralGood = 0.35f;
    r.moralBad = 0.1f;
    r.questionLoc = 9;
    r.bombTutorial = 1;
    r.activeLanguage = "deu";
    r.languageSet = 1;
    r.audioEnabled = false;
    r.removedAds = true;
    r.firstOpen = false;
    r.haptics = false;
    r.didEnjoy = 1;
    r.didAskRate = 1;
    r.didAskNotification = 1;
    r.didFirstGunShop = 1;
    r.personalisedAds = 0;
    return r;
}

// The corners of the format: null lists and strings, extreme numbers, text
// that needs escaping, a string array with a long null run, a list entry
// that refers back to a member string, two lists sharing one array.
inline const char* const kOddLanguage = "tab\there \"quoted\" back\\slash \x01\x1f\x7f é";

inline SaveData Odd() {
    SaveData r;
    r.gold = std::numeric_limits<int64_t>::min();
    r.gems = std::numeric_limits<int32_t>::min();
    r.savedTime = std::nullopt;
    r.hiddenLevelID = std::numeric_limits<int32_t>::max();
    r.safeHousePeople = StringList::Null();
    for (int i = 0; i < 300; ++i) r.safeHousePeoplePre.Add(std::string(kResidents[i % 25]));
    r.safeHousePeoplePre.Clear();  // capacity 512, all null
    r.safeHousePeoplePre.Add(std::string(kOddLanguage));
    r.safeHousePeoplePre.Add(std::string("Émile"));
    r.safeHousePeoplePre.Add(std::nullopt);
    r.safeHousePeoplePre.Add(std::string("\0nul", 4));
    r.safeHousePeopleDress = IntList::Of({4, 5, 6});
    r.safeHousePeopleHat = r.safeHousePeopleDress;  // the same items array
    r.safeHousePeoplePants =
        IntList::Of({std::numeric_limits<int32_t>::min(), -1, 0, 1, std::numeric_limits<int32_t>::max()});
    for (int i = 0; i < 17; ++i) r.jobsTracker.Add(i);
    r.gunReward = IntList::Null();
    r.moralGood = 0.000244140625f;                         // 2^-12: its shortest text has a tie to break
    r.moralBad = NumberText::BitCast<float>(0x7FC00000u);  // NaN
    r.activeLanguage = kOddLanguage;
    r.audioEnabled = false;
    r.removedAds = true;
    r.haptics = false;
    r.didEnjoy = -1;
    return r;
}

// How the lists and strings of an edited record are shaped.
enum class EditedLists { Null, Empty, Long, UnknownNames };

// A record edited by hand: every 32-bit field set to value (gold to the 64-bit
// number of the same sign and size class: the extremes for the extremes),
// the lists and strings shaped as asked, the moral bars past their ends.
inline SaveData Edited(int32_t value, EditedLists lists) {
    using I32 = std::numeric_limits<int32_t>;
    using I64 = std::numeric_limits<int64_t>;
    SaveData r;
    int32_t SaveData::*const fields[] = {
        &SaveData::gems,
        &SaveData::hiddenLevelID,
        &SaveData::totalStreetCount,
        &SaveData::currentStreet,
        &SaveData::cityProgress,
        &SaveData::currentCity,
        &SaveData::cityNameLoc,
        &SaveData::cityTerrainLoc,
        &SaveData::bossModelLoc,
        &SaveData::savedCount,
        &SaveData::autoAim,
        &SaveData::zombiePathLoc,
        &SaveData::offeredCount,
        &SaveData::rescueLoc,
        &SaveData::rescueRewardLoc,
        &SaveData::gunShopVisit,
        &SaveData::mysteryRewardLoc,
        &SaveData::safeHouseMax,
        &SaveData::safeHouseMoneyMax,
        &SaveData::safeHouseLevel,
        &SaveData::basicJobLoc,
        &SaveData::rewardJobLoc,
        &SaveData::currentLevel,
        &SaveData::levelLoopLoc,
        &SaveData::levelProgress,
        &SaveData::extrasLoc,
        &SaveData::bossCounter,
        &SaveData::isBoss,
        &SaveData::killedCount,
        &SaveData::milesLeft,
        &SaveData::roadsFinished,
        &SaveData::firstGrenade,
        &SaveData::firstGunMenu,
        &SaveData::firstVehicleMenu,
        &SaveData::firstExit,
        &SaveData::firstSafeHouse,
        &SaveData::firstElite,
        &SaveData::upgrade0,
        &SaveData::upgrade1,
        &SaveData::upgrade2,
        &SaveData::cashBoxCash,
        &SaveData::firstCatch,
        &SaveData::currentGun,
        &SaveData::currentVehicle,
        &SaveData::vehicleReward,
        &SaveData::didAskSurvey,
        &SaveData::questionLoc,
        &SaveData::bombTutorial,
        &SaveData::languageSet,
        &SaveData::didEnjoy,
        &SaveData::didAskRate,
        &SaveData::didAskNotification,
        &SaveData::didFirstGunShop,
        &SaveData::gdprPassed,
        &SaveData::hasAcceptedGDPR,
        &SaveData::personalisedAds,
        &SaveData::analyticsOn,
        &SaveData::secondsPlayedGame,
    };
    for (int32_t SaveData::*f : fields) r.*f = value;
    r.gold = value == I32::min() ? I64::min() : value == I32::max() ? I64::max() : int64_t{value} * 1000;
    r.firstOpen = value == 0;  // one of them a first launch
    r.audioEnabled = value > 0;
    r.haptics = value < 0;
    r.removedAds = value % 2 != 0;
    r.moralGood = value < 0 ? -std::numeric_limits<float>::infinity() : 7.5f;
    r.moralBad = value < 0 ? std::numeric_limits<float>::quiet_NaN() : -3.0f;

    StringList SaveData::*const nameLists[] = {&SaveData::safeHousePeople, &SaveData::safeHousePeoplePre};
    const char* const unknown[] = {"NoSuchSurvivor", "", "Zombie_basic", "../RunningMan", "RunningMan\n"};
    for (IntList SaveData::*l : kIntLists) {
        switch (lists) {
            case EditedLists::Null:
                r.*l = IntList::Null();
                break;
            case EditedLists::Empty:
                r.*l = IntList::Empty();
                break;
            case EditedLists::Long:
                r.*l = IntList::Empty();
                for (int i = 0; i < 2000; ++i) (r.*l).Add(i % 2 ? value : ~value);
                break;
            case EditedLists::UnknownNames:
                r.*l = IntList::Of({I32::min(), -2, -1, 0, 1, 9, 10, 13, I32::max(), value});
                break;
        }
    }
    for (StringList SaveData::*l : nameLists) {
        switch (lists) {
            case EditedLists::Null:
                r.*l = StringList::Null();
                break;
            case EditedLists::Empty:
                r.*l = StringList::Empty();
                break;
            case EditedLists::Long:
                r.*l = StringList::Empty();
                for (int i = 0; i < 2000; ++i)
                    (r.*l).Add(i % 3 ? SaveString(unknown[i % 5]) : SaveString("RunningKid"));
                break;
            case EditedLists::UnknownNames:
                r.*l = StringList::Empty();
                for (const char* name : unknown) (r.*l).Add(std::string(name));
                (r.*l).Add(std::nullopt);
                (r.*l).Add(std::string(5000, 'Z'));
                break;
        }
    }
    switch (lists) {
        case EditedLists::Null:
            r.savedTime = r.activeLanguage = std::nullopt;
            break;
        case EditedLists::Empty:
            r.savedTime = r.activeLanguage = "";
            break;
        case EditedLists::Long:
            r.savedTime = r.activeLanguage = std::string(20000, 'x');
            break;
        case EditedLists::UnknownNames:
            r.savedTime = "not a time";
            r.activeLanguage = "../qzo_eng";
            break;
    }
    return r;
}

// A record of random lists and strings from a small pool of names, so that
// names repeat near and far, lists are null, new, grown, emptied and cut
// short in every order. The interop program draws the same ones from the
// same seed (the same generator, the same steps).
class RandomRecords {
public:
    explicit RandomRecords(uint64_t seed) : state_(seed) {}

    SaveData Next() {
        static const char* const kPool[] = {"", "Anna", "Zoë", "eng", "x", "Ивана", "美咲"};
        SaveData r;
        const auto text = [&]() -> SaveString {
            const uint32_t k = Draw(9);
            return k < 7 ? SaveString(kPool[k]) : SaveString();
        };
        r.savedTime = text();
        r.gems = static_cast<int32_t>(Draw(100000));
        for (StringList SaveData::*m : {&SaveData::safeHousePeople, &SaveData::safeHousePeoplePre}) {
            StringList& l = r.*m;
            const uint32_t how = Draw(6);
            if (how == 0) l = StringList::Null();
            if (how == 2) l = StringList::Empty();
            if (how < 3) continue;
            l = StringList::Empty();
            for (uint32_t n = Draw(40); n > 0; --n) l.Add(text());
            if (Draw(5) == 0) l.Clear();
            if (Draw(3) == 0) l.RemoveAt(static_cast<int>(Draw(static_cast<uint32_t>(l.Count()) + 1)));
        }
        for (IntList SaveData::*m : kIntLists) {
            IntList& l = r.*m;
            const uint32_t how = Draw(6);
            if (how == 0) l = IntList::Null();
            if (how == 2) l = IntList::Empty();
            if (how < 3) continue;
            l = IntList::Empty();
            for (uint32_t n = Draw(40); n > 0; --n) l.Add(static_cast<int32_t>(Draw(1000)) - 500);
        }
        r.activeLanguage = text();
        return r;
    }

private:
    // A draw from 0 to n - 1 (a 64-bit linear congruential generator).
    uint32_t Draw(uint32_t n) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state_ >> 33) % n;
    }

    uint64_t state_;
};

}  // namespace ravel::game::save_samples
