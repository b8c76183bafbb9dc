/*
 * Ties each member of the save record to the name and type the file declares for it. All() hands
 * out one table whose order is the file's order, and shape() turns the C++ type behind an entry's
 * member pointer into the type codes of the stream. SaveReader walks the table to check the
 * declared names and types, and again to read the values through the member pointers, so an entry
 * moved or renamed here changes which files it accepts.
 */
#include "game/core/save/SaveField.h"

namespace ravel::game {

// The variant's index is the position of the field's type in SaveField::Member, so the cases must
// follow the order of its alternatives. An int32_t field has index 1 and gives kPrimitive with
// kInt32; an IntList field has index 5 and gives kSystemClass with kIntListClass. Swapping two
// alternatives there but not here would still compile.
SaveField::Shape SaveField::shape() const {
    using namespace nrbf;
    switch (member.index()) {
        case 0:
            return {kPrimitive, kInt64, {}};
        case 1:
            return {kPrimitive, kInt32, {}};
        case 2:
            return {kPrimitive, kSingle, {}};
        case 3:
            return {kPrimitive, kBoolean, {}};
        case 4:
            // A string has no extra type information. PrimitiveType{} is 0, which is none of the
            // enum's named values; the reader looks at it for kPrimitive members only.
            return {kString, PrimitiveType{}, {}};
        case 5:
            return {kSystemClass, PrimitiveType{}, kIntListClass};
        // Index 6, StringList, is the alternative left over. A new alternative in Member would
        // also end here and be declared as a list of strings until it gets its own case.
        default:
            return {kSystemClass, PrimitiveType{}, kStringListClass};
    }
}

// Built on the first call and kept until the program ends. SaveReader relies on that, as it holds
// pointers to the entries and views of their names.
const std::array<SaveField, SaveData::kFieldCount>& SaveField::All() {
    // The values stand in the file without names, so this order alone says which field the next
    // bytes fill. The size is fixed at kFieldCount: one entry too many does not compile, but one
    // too few does, and leaves a last entry with an empty name and a null member pointer.
    static const std::array<SaveField, SaveData::kFieldCount> fields = {{
        {"gold", &SaveData::gold},
        {"gems", &SaveData::gems},
        {"savedTime", &SaveData::savedTime},
        {"hiddenLevelID", &SaveData::hiddenLevelID},
        {"totalStreetCount", &SaveData::totalStreetCount},
        {"currentStreet", &SaveData::currentStreet},
        {"cityProgress", &SaveData::cityProgress},
        {"currentCity", &SaveData::currentCity},
        {"cityNameLoc", &SaveData::cityNameLoc},
        {"cityTerrainLoc", &SaveData::cityTerrainLoc},
        {"bossModelLoc", &SaveData::bossModelLoc},
        {"savedCount", &SaveData::savedCount},
        {"autoAim", &SaveData::autoAim},
        {"zombiePathLoc", &SaveData::zombiePathLoc},
        {"offeredCount", &SaveData::offeredCount},
        {"rescueLoc", &SaveData::rescueLoc},
        {"rescueRewardLoc", &SaveData::rescueRewardLoc},
        {"gunShopVisit", &SaveData::gunShopVisit},
        {"mysteryRewardLoc", &SaveData::mysteryRewardLoc},
        {"safeHousePeople", &SaveData::safeHousePeople},
        {"safeHousePeoplePre", &SaveData::safeHousePeoplePre},
        {"safeHousePeopleHair", &SaveData::safeHousePeopleHair},
        {"safeHousePeopleDress", &SaveData::safeHousePeopleDress},
        {"safeHousePeopleHat", &SaveData::safeHousePeopleHat},
        {"safeHousePeoplePants", &SaveData::safeHousePeoplePants},
        {"safeHousePeopleShirt", &SaveData::safeHousePeopleShirt},
        {"safeHousePeoplePreHair", &SaveData::safeHousePeoplePreHair},
        {"safeHousePeoplePreDress", &SaveData::safeHousePeoplePreDress},
        {"safeHousePeoplePreHat", &SaveData::safeHousePeoplePreHat},
        {"safeHousePeoplePrePants", &SaveData::safeHousePeoplePrePants},
        {"safeHousePeoplePreShirt", &SaveData::safeHousePeoplePreShirt},
        {"jobsTracker", &SaveData::jobsTracker},
        {"safeHouseMax", &SaveData::safeHouseMax},
        {"safeHouseMoneyMax", &SaveData::safeHouseMoneyMax},
        {"safeHouseLevel", &SaveData::safeHouseLevel},
        {"basicJobLoc", &SaveData::basicJobLoc},
        {"rewardJobLoc", &SaveData::rewardJobLoc},
        {"currentLevel", &SaveData::currentLevel},
        {"levelLoopLoc", &SaveData::levelLoopLoc},
        {"levelProgress", &SaveData::levelProgress},
        {"extrasLoc", &SaveData::extrasLoc},
        {"bossCounter", &SaveData::bossCounter},
        {"isBoss", &SaveData::isBoss},
        {"killedCount", &SaveData::killedCount},
        {"milesLeft", &SaveData::milesLeft},
        {"roadsFinished", &SaveData::roadsFinished},
        {"firstGrenade", &SaveData::firstGrenade},
        {"firstGunMenu", &SaveData::firstGunMenu},
        {"firstVehicleMenu", &SaveData::firstVehicleMenu},
        {"firstExit", &SaveData::firstExit},
        {"firstSafeHouse", &SaveData::firstSafeHouse},
        {"firstElite", &SaveData::firstElite},
        {"upgrade0", &SaveData::upgrade0},
        {"upgrade1", &SaveData::upgrade1},
        {"upgrade2", &SaveData::upgrade2},
        {"cashBoxCash", &SaveData::cashBoxCash},
        {"firstCatch", &SaveData::firstCatch},
        {"currentGun", &SaveData::currentGun},
        {"gunStatus", &SaveData::gunStatus},
        {"gunReward", &SaveData::gunReward},
        {"currentVehicle", &SaveData::currentVehicle},
        {"vehicleReward", &SaveData::vehicleReward},
        {"didAskSurvey", &SaveData::didAskSurvey},
        {"moralGood", &SaveData::moralGood},
        {"moralBad", &SaveData::moralBad},
        {"questionLoc", &SaveData::questionLoc},
        {"bombTutorial", &SaveData::bombTutorial},
        {"activeLanguage", &SaveData::activeLanguage},
        {"languageSet", &SaveData::languageSet},
        {"audioEnabled", &SaveData::audioEnabled},
        {"removedAds", &SaveData::removedAds},
        {"firstOpen", &SaveData::firstOpen},
        {"haptics", &SaveData::haptics},
        {"didEnjoy", &SaveData::didEnjoy},
        {"didAskRate", &SaveData::didAskRate},
        {"didAskNotification", &SaveData::didAskNotification},
        {"didFirstGunShop", &SaveData::didFirstGunShop},
        {"gdprPassed", &SaveData::gdprPassed},
        {"hasAcceptedGDPR", &SaveData::hasAcceptedGDPR},
        {"personalisedAds", &SaveData::personalisedAds},
        {"analyticsOn", &SaveData::analyticsOn},
        {"secondsPlayedGame", &SaveData::secondsPlayedGame},
    }};
    return fields;
}

}  // namespace ravel::game
