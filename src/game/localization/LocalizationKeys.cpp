#include "game/localization/LocalizationKeys.h"

namespace ravel::game {

const std::vector<std::string_view>& LocalizationKeys::All() {
    static const std::vector<std::string_view> keys = {
        // Street stops: the ribbon shown when the vehicle pulls in, and the boss announcement.
        "gunShop",
        "safeHouse",
        "scavenge",
        "bossBattle",
        // City screen: the ribbon when a street or a city is done; these keys are the English words.
        "STREET",
        "COMPLETE!",
        "CITY",
        "CLEAR!",
        // Street: the floating hit message and the survivors' calls.
        "headShot",
        // Street: the tutorial hints, aiming on the first street and the grenade.
        "tutorialAim",
        "tutorialBomb",
        // Street: the reload panel.
        "reloading",
        "pleaseHurry",
        "helpUs",
        // Street: what the player calls out when a wave or window zombies come.
        "incoming0",
        "incoming1",
        "incoming2",
        // Survivor choice: lines the survivors say when one is picked.
        "joke0",
        "joke1",
        "joke2",
        // End of a street: the survivor's plea, one per survivor model.
        "endSpeech0",
        "endSpeech1",
        "endSpeech2",
        "endSpeech3",
        "endSpeech4",
        "endSpeech5",
        "endSpeech6",
        "endSpeech7",
        // Rescue: the grab meter and the retry offer.
        "tapToGrab",
        "happy0",
        "loseCash",
        // Rescue questions: the question, its good answer and its bad answer.
        "saveQuestionQ0",
        "saveQuestionA0_0",
        "saveQuestionA0_1",
        "saveQuestionQ1",
        "saveQuestionA1_0",
        "saveQuestionA1_1",
        "saveQuestionQ2",
        "saveQuestionA2_0",
        "saveQuestionA2_1",
        "saveQuestionQ3",
        "saveQuestionA3_0",
        "saveQuestionA3_1",
        "saveQuestionQ4",
        "saveQuestionA4_0",
        "saveQuestionA4_1",
        "saveQuestionQ5",
        "saveQuestionA5_0",
        "saveQuestionA5_1",
        "saveQuestionQ6",
        "saveQuestionA6_0",
        "saveQuestionA6_1",
        "saveQuestionQ7",
        "saveQuestionA7_0",
        "saveQuestionA7_1",
        "saveQuestionQ8",
        "saveQuestionA8_0",
        "saveQuestionA8_1",
        "saveQuestionQ9",
        "saveQuestionA9_0",
        "saveQuestionA9_1",
        "saveQuestionQDog",
        "saveQuestionA0Dog",
        "saveQuestionA1Dog",
        "saveQuestionQCat",
        "saveQuestionA0Cat",
        "saveQuestionA1Cat",
        // Rescue: what the survivor says after a good or a bad answer.
        "happyResponse0",
        "happyResponse1",
        "sadResponse0",
        "sadResponse1",
        // Street won: the rescued survivor's lines.
        "speech0",
        "speech1",
        "speech2",
        // Gifts and supply crates.
        "youDevil",
        "youAngel",
        "destinationReached",
        "takeSupplies",
        "takeMore",
        // Safe house: jobs offered to a rescued survivor.
        "jobReward0",
        "jobBasic0",
        "jobReward1",
        "jobBasic1",
        "jobReward2",
        "jobBasic2",
        "jobReward3",
        "jobBasic3",
        "jobReward4",
        "jobBasic4",
        "moneyPerMin",
        // Guns menu: gun names (model names stay as they are in every language).
        "pistol",
        "launcher",
        "smg",
        "tacticalSg",
        "assault",
        "machineGun",
        "repeater",
        "N-16",
        "rifle",
        "laser",
        "miniGun",
        "AK-57",
        "Kolt 45",
        // Guns menu: power and fire-rate ratings.
        "low",
        "medium",
        "high",
        "verySlow",
        "slow",
        "fast",
        "veryFast",
        "hyperFast",
        // Gun offer popup, before a street and after it.
        "tryLaser",
        "use",
        "noThanks",
        "threeMore",
        "keep",
        "loseIt",
        // City screen: the prompt to start the next road.
        "tapToPlay",
        // The ends of a street: won, lost, the second chance and home.
        "streetComplete",
        "collect",
        "tryAgain",
        "retry",
        "secondChance",
        "pickSurvivor",
        "nextStreet",
        // The store: the products' names, its confirm dialog and the discounted offer.
        "qzo_remove_ads",
        "qzo_remove_ads_discount",
        "storeConfirm",
        "storeBuy",
        "storeCancel",
        "discountTitle",
        "discountNormal",
        "discountToday",
        // Adverts: the overlay's title, close button and countdowns, and the
        // notice when no rewarded advert is ready.
        "advert",
        "adClose",
        "adClosesIn",
        "adRewardIn",
        "adRewardEarned",
        "noVideo",
        "noVideoOk",
        // The rating prompt.
        "rateTitle",
        "rateBody",
        "rateYesBtn",
        "rateNoBtn",
        // The survey: its question and five answers.
        "surveyTitle",
        "surveyChoice0",
        "surveyChoice1",
        "surveyChoice2",
        "surveyChoice3",
        "surveyChoice4",
        // The settings popup.
        "settingsTitle",
        "settingsSound",
        "settingsHaptics",
        "settingsRestore",
        // The cash-box reminder question (its "no" is noThanks).
        "notifyTitle",
        "notifyBody",
        "notifyYesBtn",
        // The ends of a street: the next popup's button, the retry's advert,
        // the second chance's advert and the vehicle's danger warning.
        "next",
        "skipStreet",
        "saveThemAd",
        "danger",
        // Home: the dog's growl when the other survivor is picked, and the names
        // of the survivors who have no person's name.
        "homeGrrr",
        "nameDog",
        "nameKitten",
        "nameBaby",
        // Rescue: what an animal survivor says after a good or a bad answer.
        "dogHappy",
        "dogSad",
        "catHappy",
        "catSad",
        // Street won: what a rescued dog or cat says on the street-complete screen.
        "dogSpeech",
        "catSpeech",
        // The language screen's title.
        "languageTitle",
        // The cash-box reminder notification: its title and text.
        "reminderTitle",
        "reminderText",
        // Street won: the word before what the street earned.
        "earned",
        // Settings: the words before the number of streets cleared.
        "streetsCleared",
        // The notice that the player's progress could not be saved.
        "saveFailed",
        // Storage: the sign over the crates naming the best prize.
        "bestPrize",
        // The boss's chest: its open button, the call from inside and how
        // many players the win beat ("{number}" and the percent sign after it
        // show in yellow).
        "openChest",
        "treasureLetMeOut",
        "beatPlayers",
        // The gun shop: the clerk's greeting on a first and a later visit, the
        // advert offer's button and the cover of an offer the player cannot
        // pay (its ratings' words are the guns menu's).
        "gunShopWelcome",
        "gunShopBack",
        "gunShopFree",
        "gunShopNoCash",
        // Guns menu: its title, the words over the ratings (the gun shop's too)
        // and the hint to start.
        "gunsTitle",
        "power",
        "speed",
        "ammo",
        "tapGunToPlay",
        // The elite zombies' notice on the city screen.
        "eliteTitle",
        "eliteText",
        "gotIt",
        // The city screen between roads: the level, the miles, the counts, the next stop, the
        // menu buttons' words and locks, the auto-aim switch, and the towns' names.
        "cityLevel",
        "cityMilesLeft",
        "citySaved",
        "cityKilled",
        "cityBossAhead",
        "cityNextStop",
        "cityRoadGoal",
        "cityVehicles",
        "cityNew",
        "cityUnlocksAt",
        "cityAutoAim",
        "cityStreet",
        "cityTown0",
        "cityTown1",
        "cityTown2",
        "cityTown3",
        // The vehicle menu: its title, the words over the current and the next
        // vehicle, the sign past the last one and the vehicles' names.
        "vehiclesTitle",
        "vehicleNow",
        "vehicleNext",
        "vehicleComingSoon",
        "vehicleName0",
        "vehicleName1",
        "vehicleName2",
        // The safe house's intake: a dog's name, the job offers, the house's
        // size and the full-house popup.
        "intakeDog",
        "intakeChooseJob",
        "intakeResidents",
        "intakeFree",
        "fullSafeTitle",
        "fullSafeBody",
        "fullSafePlaces",
        "fullSafePlace",
        // The safe house's own screen: the cash box, the upgrades, the first visit.
        "idleNextPay",
        "idleCashBox",
        "idleSpeed",
        "idleRoom",
        "idleBox",
        "idleFast",
        "idleInfoTitle",
        "idleInfoText",
        "idleEmpty",
    };
    return keys;
}

}  // namespace ravel::game
