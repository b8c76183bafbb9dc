#pragma once
#include <cstdint>

#include "game/core/SaveList.h"

namespace ravel::game {

// The player's whole progress: one record, saved whole to one file (see
// SaveCodec for the file's format, DataManager for the file). Fields are in
// their order in the file; the defaults are a new player's. Several are carried
// but read by no rule; they are kept, read and written all the same, because
// they belong to the stored record.
struct SaveData {
    // The player's money, shown with a leading "$".
    int64_t gold = 0;
    int32_t gems = 10;          // Carried; no rule reads it.
    SaveString savedTime = "";  // Carried; no rule reads it.
    // Number of streets completed so far; picks the level definition and numbers the analytics events.
    int32_t hiddenLevelID = 0;
    // Streets finished over all cities.
    int32_t totalStreetCount = 0;
    // Street index within the current city; back to 0 when a city is cleared.
    int32_t currentStreet = 0;
    // Counted up together with `totalStreetCount`; no rule reads it.
    int32_t cityProgress = 0;
    int32_t currentCity = 0;  // Number of cities cleared.
    // Cycling index into the city screen's town names.
    int32_t cityNameLoc = 0;
    // Cycling index into the city map's terrains.
    int32_t cityTerrainLoc = 0;
    // Cycling index into the boss looks.
    int32_t bossModelLoc = 0;
    int32_t savedCount = 0;  // People saved in total.
    // Automatic aiming: 1 on, 0 off.
    int32_t autoAim = 1;
    int32_t zombiePathLoc = 0;  // Carried; no rule reads it.
    int32_t offeredCount = 0;   // Offer pacing counter.
    // Cycling index into the home hub's rescue choices.
    int32_t rescueLoc = 0;
    // Cycling index into the home hub's rewarded rescue choices.
    int32_t rescueRewardLoc = 0;
    int32_t gunShopVisit = 0;  // Gun-shop visit counter.
    // Step of the mystery-reward sequence.
    int32_t mysteryRewardLoc = 0;
    // Survivor model of each person living in the safe house (a survivor kind,
    // SurvivorKinds.h), as the figure is made again from it.
    StringList safeHousePeople = StringList::Empty();
    // Survivor model of each rescued person waiting to be taken in.
    StringList safeHousePeoplePre = StringList::Empty();
    // Hair index of each resident, parallel to `safeHousePeople`.
    IntList safeHousePeopleHair = IntList::Empty();
    // Dress index of each resident.
    IntList safeHousePeopleDress = IntList::Empty();
    IntList safeHousePeopleHat = IntList::Empty();  // Hat index of each resident.
    // Trousers index of each resident.
    IntList safeHousePeoplePants = IntList::Empty();
    // Shirt index of each resident.
    IntList safeHousePeopleShirt = IntList::Empty();
    // Hair index of each waiting person, parallel to `safeHousePeoplePre`.
    IntList safeHousePeoplePreHair = IntList::Empty();
    // Dress index of each waiting person.
    IntList safeHousePeoplePreDress = IntList::Empty();
    // Hat index of each waiting person.
    IntList safeHousePeoplePreHat = IntList::Empty();
    // Trousers index of each waiting person.
    IntList safeHousePeoplePrePants = IntList::Empty();
    // Shirt index of each waiting person.
    IntList safeHousePeoplePreShirt = IntList::Empty();
    // Job of each resident, parallel to `safeHousePeople`.
    IntList jobsTracker = IntList::Empty();
    // Carried; no rule reads it (the capacity comes from `gv.GetMaxValue`).
    int32_t safeHouseMax = 3;
    int32_t safeHouseMoneyMax = 300;  // Carried; no rule reads it.
    int32_t safeHouseLevel = 0;       // Carried; no rule reads it.
    // Cycling index into the basic jobs.
    int32_t basicJobLoc = 0;
    // Cycling index into the rewarded jobs.
    int32_t rewardJobLoc = 0;
    // Index of the street template; set to 6 at every launch and read by the street code.
    int32_t currentLevel = 0;
    int32_t levelLoopLoc = 0;   // Carried; no rule reads it.
    int32_t levelProgress = 0;  // Carried; no rule reads it.
    // Step of the street-extras sequence.
    int32_t extrasLoc = 0;
    // Roads since the last boss; a boss street comes when it is above 2 (`gv.GetIsBossLevel`).
    int32_t bossCounter = 0;
    // Carried; no rule reads it (the boss state lives in `gv.isBoss` and the street runner).
    int32_t isBoss = 0;
    int32_t killedCount = 0;  // Zombies killed in total.
    // Miles left on the road counter of the city screen; reset to 1250.
    int32_t milesLeft = 1000;
    int32_t roadsFinished = 0;  // Roads finished.
    // 1 once the first grenade was thrown.
    int32_t firstGrenade = 0;
    // 1 once the guns menu was first opened.
    int32_t firstGunMenu = 0;
    // 1 once the vehicle menu was first opened.
    int32_t firstVehicleMenu = 0;
    // 1 once the application first lost focus.
    int32_t firstExit = 0;
    // 1 once the safe-house screen was first opened.
    int32_t firstSafeHouse = 0;
    // 1 once the elite-zombie popup was shown.
    int32_t firstElite = 0;
    // Level of the safe-house speed upgrade.
    int32_t upgrade0 = 0;
    // Level of the safe-house capacity upgrade.
    int32_t upgrade1 = 0;
    // Level of the safe-house cash-box upgrade.
    int32_t upgrade2 = 0;
    // Money waiting in the safe-house cash box.
    int32_t cashBoxCash = 0;
    // 1 once the grab meter was first used.
    int32_t firstCatch = 0;
    int32_t currentGun = 0;  // Index of the selected gun.
    // Per gun, 1 when the gun is owned; gun 0 is owned from the start.
    IntList gunStatus = IntList::Of({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Per gun, rewarded adverts watched toward unlocking it.
    IntList gunReward = IntList::Of({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    int32_t currentVehicle = 0;  // Index of the owned vehicle.
    // Rewarded adverts watched toward the next vehicle.
    int32_t vehicleReward = 0;
    // 1 once the survey was shown.
    int32_t didAskSurvey = 0;
    // Good side of the moral meter, 0 to 1.
    float moralGood = 0;
    // Bad side of the moral meter, 0 to 1.
    float moralBad = 0;
    // Cycling index into the save-or-not questions.
    int32_t questionLoc = 0;
    // 1 once the grenade tutorial was shown.
    int32_t bombTutorial = 0;
    // Code of the active language.
    SaveString activeLanguage = "eng";
    // 1 once the language was decided.
    int32_t languageSet = 0;
    bool audioEnabled = true;  // Sound on.
    // The remove-adverts purchase was made.
    bool removedAds = false;
    // True until the first launch has finished starting up.
    bool firstOpen = true;
    bool haptics = true;    // Haptics on.
    int32_t didEnjoy = -1;  // Carried; no rule reads it.
    // 1 once the rating prompt was shown.
    int32_t didAskRate = 0;
    // Notification-question marker.
    int32_t didAskNotification = 0;
    // 1 once the first decision in a gun shop (a gun bought, an advert gun, or
    // none) has been reported.
    int32_t didFirstGunShop = 0;
    int32_t gdprPassed = 1;       // Carried; no rule reads it.
    int32_t hasAcceptedGDPR = 1;  // Carried; no rule reads it.
    // Advert consent value: 1 gives consent to the ad-mediation SDK, anything else revokes it.
    int32_t personalisedAds = 1;
    // Read at start-up; analytics starts whatever it holds.
    int32_t analyticsOn = 1;
    // Value of the "Set Started:" analytics event; never written.
    int32_t secondsPlayedGame = 0;

    static constexpr int kFieldCount = 82;
};

}  // namespace ravel::game
