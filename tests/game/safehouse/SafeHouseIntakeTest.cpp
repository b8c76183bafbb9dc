// The safe house's intake through a launched headless game: the jobs offered
// and their rotation, the full house and its popup (advert, gold, decline),
// the residents' lists kept parallel, edited saves, and the road counted once
// however the screen ends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/AdSettings.h"
#include "engine/sdk/EventLog.h"
#include "engine/ui/Text.h"
#include "game/city/CityUI.h"
#include "game/controller/Core.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/StreetFixture.h"
#include "game/safehouse/FullSafePopup.h"
#include "game/safehouse/JobsList.h"
#include "game/safehouse/SafeHouseUI.h"
#include "game/services/AdOverlay.h"

namespace ravel::game::test {
namespace {

struct Person {
    const char* kind;
    int job;  // residents only
};

class SafeHouseIntakeTest : public StreetFixture {
protected:
    // A game launched from a save with these people waiting and these living
    // in the house, then the intake opened as the road's end opens it.
    void OpenWith(const std::vector<const char*>& waiting, const std::vector<Person>& residents, int64_t gold = 0,
                  int upgrade1 = 0) {
        SaveData record;
        record.hiddenLevelID = 6;
        record.bombTutorial = 1;
        record.firstElite = 1;
        record.gold = gold;
        record.upgrade1 = upgrade1;
        for (int i = 0; i < static_cast<int>(waiting.size()); ++i) {
            record.safeHousePeoplePre.Add(std::string(waiting[static_cast<size_t>(i)]));
            for (IntList* look :
                 {&record.safeHousePeoplePreHair, &record.safeHousePeoplePreDress, &record.safeHousePeoplePreHat,
                  &record.safeHousePeoplePrePants, &record.safeHousePeoplePreShirt})
                look->Add(i % 2 ? 2 : -1);
        }
        for (const Person& p : residents) AddResident(record, p);
        Edit(record);
        WriteSave(record);
        Launch(1242, 2688, false);
        Frames(1);
        if (core->tutorialManager) core->tutorialManager->CloseTutorial();
        AdNetwork::Configure(AdSettings{1, 0, 1});
        Seconds(1);  // the advert network loads
        Log::Clear();
        street0 = pd::saveData().currentStreet;
        Intake().Open();
        Seconds(0.5f);  // the first person has walked in, the jobs are up
    }
    virtual void Edit(SaveData&) {}
    static void AddResident(SaveData& record, const Person& p) {
        record.safeHousePeople.Add(std::string(p.kind));
        record.jobsTracker.Add(p.job);
        for (IntList* look : {&record.safeHousePeopleHair, &record.safeHousePeopleDress, &record.safeHousePeopleHat,
                              &record.safeHousePeoplePants, &record.safeHousePeopleShirt})
            look->Add(1);
    }
    SafeHouseUI& Intake() { return *core->safeHouse; }
    bool PopupShown() { return Shown(core->fullSafe.get()); }
    bool CityShown() { return Shown(core->cityUI.get()); }
    // The next person is in and choosing.
    void NextPerson() { Seconds(2); }
    void WatchTheAdvert() {
        Frames(2);
        Seconds(1.1f);
        ASSERT_TRUE(AdOverlay::CanClose());
        ASSERT_TRUE(TapButton("adClose"));
        Frames(2);
    }
    // The residents' six lists and jobsTracker, all of one length.
    static void ExpectParallel(const SaveData& sd) {
        const int n = sd.safeHousePeople.Count();
        EXPECT_EQ(sd.jobsTracker.Count(), n);
        EXPECT_EQ(sd.safeHousePeopleHair.Count(), n);
        EXPECT_EQ(sd.safeHousePeopleDress.Count(), n);
        EXPECT_EQ(sd.safeHousePeopleHat.Count(), n);
        EXPECT_EQ(sd.safeHousePeoplePants.Count(), n);
        EXPECT_EQ(sd.safeHousePeopleShirt.Count(), n);
    }
    // The intake over: the city screen open, the road counted once and saved,
    // nobody left waiting.
    void ExpectRoadCountedOnce() {
        EXPECT_TRUE(CityShown());
        EXPECT_FALSE(Shown(&Intake()));
        EXPECT_EQ(Log::Count("SAFE HOUSE CLOSED"), 1);
        const SaveData saved = ReadSave();
        EXPECT_EQ(saved.currentStreet, street0 + 1);
        EXPECT_EQ(saved.totalStreetCount, pd::saveData().totalStreetCount);
        EXPECT_EQ(saved.safeHousePeoplePre.Count(), 0);
        EXPECT_EQ(saved.safeHousePeoplePreShirt.Count(), 0);
    }
    // How often the analytics heard this design event.
    static int Events(const std::string& name) {
        int n = 0;
        for (const SdkEvent& e : EventLog::Events()) n += e.kind == "design" && e.name == name;
        return n;
    }
    int street0 = 0;
};

const std::vector<Person> kThreeResidents = {{"RunningMan", 1}, {"RunningWoman", 3}, {"RunningDog", 5}};

// Reward jobs 10, 15, 20, 12, 15 a minute and basic ones, one of each used
// per person seen; a saved counter out of range (an edited save) wraps.
TEST(JobsListTest, EachKindRepeatsEveryFivePersons) {
    pd::saveData() = SaveData{};
    SaveData& sd = pd::saveData();
    const int salaries[] = {10, 15, 20, 12, 15, 10, 15, 20, 12, 15, 10};
    for (int i = 0; i < 11; ++i) {
        const JobDetail reward = JobsList::GetRewardJob();
        const JobDetail basic = JobsList::GetBasicJob();
        EXPECT_EQ(reward._salary, salaries[i]) << i;
        EXPECT_TRUE(reward._isReward);
        EXPECT_EQ(reward._position, 2 * (i % 5));
        EXPECT_EQ(basic._position, 2 * (i % 5) + 1);
        EXPECT_EQ(basic._salary, 1);
    }
    EXPECT_EQ(sd.rewardJobLoc, 1);
    const struct { int saved, position, next; } edited[] = {{5, 0, 1}, {7, 4, 3}, {-3, 4, 3}, {2147483647, 4, 3}};
    for (const auto& e : edited) {
        sd.rewardJobLoc = e.saved;
        EXPECT_EQ(JobsList::GetRewardJob()._position, e.position) << e.saved;
        EXPECT_EQ(sd.rewardJobLoc, e.next) << e.saved;
    }
    EXPECT_EQ(JobsList::Find(10), nullptr);
    EXPECT_EQ(JobsList::Find(-1), nullptr);
    EXPECT_EQ(JobsList::Find(9)->_name, "jobBasic4");
}

// Three residents in a house for three: the basic job opens the full-house
// popup; declining sends the person away (the job counters still moved on);
// the reward job admits the next one beyond the room's size.
TEST_F(SafeHouseIntakeTest, AFullHouseAsksAndTheRewardJobStillAdmits) {
    OpenWith({"RunningGirl", "RunningKid"}, kThreeResidents);
    EXPECT_EQ(Intake().subTitleTxt->text, "1/2");
    EXPECT_EQ(Events("Rewarded:pickJobReward:Suggested:6"), 1);
    EXPECT_EQ(Intake().btn0Txt2->text, "10/MIN");
    ASSERT_TRUE(TapButton("pickJob1"));
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(TapButton("pickJob1"));    // the jobs are covered while the popup asks
    EXPECT_FALSE(TapButton("fullSafeNo"));  // the decline comes after half a second
    Seconds(0.6f);
    ASSERT_TRUE(TapButton("fullSafeNo"));
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(pd::saveData().safeHousePeople.Count(), 3);
    NextPerson();
    EXPECT_EQ(Intake().subTitleTxt->text, "2/2");
    EXPECT_EQ(Events("Rewarded:pickJobReward:Suggested:6"), 2);
    EXPECT_EQ(Intake().btn0Txt2->text, "15/MIN");  // the rotation moved on for the one sent away
    ASSERT_TRUE(TapButton("pickJob0"));
    WatchTheAdvert();
    const SaveData& sd = pd::saveData();
    ASSERT_EQ(sd.safeHousePeople.Count(), 4);
    EXPECT_EQ(sd.safeHousePeople.Get(3), SaveString("RunningKid"));
    EXPECT_EQ(sd.jobsTracker.Get(3), 2);
    EXPECT_EQ(sd.safeHousePeopleHair.Get(3), 2);  // the look the person was saved with
    ExpectParallel(sd);
    Seconds(3);
    ExpectRoadCountedOnce();
    EXPECT_EQ(ReadSave().rewardJobLoc, 2);
    EXPECT_EQ(ReadSave().basicJobLoc, 2);
}

// "fullSafeCash" with 99 gold does nothing and the popup stays; with 100 it
// pays, adds one place and admits the person to the basic job. The
// "maxPeople" advert adds five.
TEST_F(SafeHouseIntakeTest, MoreRoomForGoldOrAnAdvert) {
    const struct {
        int64_t gold;
        bool advert;
        bool admitted;
        int64_t goldAfter;
        int upgrade1After;
    } cases[] = {{99, false, false, 99, 0}, {100, false, true, 0, 1}, {0, true, true, 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + (c.advert ? " advert" : ""));
        OpenWith({"RunningMan"}, kThreeResidents, c.gold);
        ASSERT_TRUE(TapButton("pickJob1"));
        ASSERT_TRUE(PopupShown());
        if (c.advert) {
            ASSERT_TRUE(TapButton("fullSafeYes"));
            WatchTheAdvert();
        } else {
            ASSERT_TRUE(TapButton("fullSafeCash"));
            Frames(2);
        }
        const SaveData& sd = pd::saveData();
        EXPECT_EQ(PopupShown(), !c.admitted);
        EXPECT_EQ(sd.gold, c.goldAfter);
        EXPECT_EQ(sd.upgrade1, c.upgrade1After);
        EXPECT_EQ(sd.safeHousePeople.Count(), c.admitted ? 4 : 3);
        if (c.admitted) EXPECT_EQ(sd.jobsTracker.Get(3), 1);
        ExpectParallel(sd);
        if (!c.admitted) {  // still asking: the player declines
            Seconds(0.6f);
            ASSERT_TRUE(TapButton("fullSafeNo"));
        }
        Seconds(3);
        ExpectRoadCountedOnce();
    }
}

// However it ends (nobody waiting, the last person answered, a second
// opening or close, a late advert payment), the road is counted once.
TEST_F(SafeHouseIntakeTest, TheRoadIsCountedOnceHoweverTheScreenEnds) {
    OpenWith({}, {});
    Intake().Open();  // a second opening while the first runs
    Seconds(0.5f);
    Intake().Close();  // closed before the fade's own Close
    Intake().Close();
    Seconds(2);
    Intake().GiveReward();  // a late payment finds nobody
    Intake().GiveBasic();
    ExpectRoadCountedOnce();
    EXPECT_EQ(pd::saveData().safeHousePeople.Count(), 0);

    OpenWith({"RunningDog"}, {});
    EXPECT_EQ(Intake().nameTxt->text, "Dog");
    ASSERT_TRUE(TapButton("pickJob1"));
    EXPECT_FALSE(TapButton("pickJob1"));  // a second press while the first person leaves
    Seconds(3);
    ExpectRoadCountedOnce();
    EXPECT_EQ(ReadSave().safeHousePeople.Count(), 1);
}

// An edited save: a waiting list with a null, an unknown name and looks of
// other lengths; residents of an unknown kind (not counted against the room)
// or job (loaded as the first basic job). The intake sees the known people
// only and keeps the lists parallel.
class EditedSaveIntakeTest : public SafeHouseIntakeTest {
protected:
    void Edit(SaveData& sd) override {
        sd.safeHousePeoplePre = StringList::Empty();
        sd.safeHousePeoplePre.Add(std::string("Zebra"));
        sd.safeHousePeoplePre.Add(std::nullopt);
        sd.safeHousePeoplePre.Add(std::string("RunningWoman"));
        sd.safeHousePeoplePreHair = IntList::Of({5});
        sd.safeHousePeoplePreShirt = IntList::Of({1, 2, 3, 4, 5, 6});
        sd.safeHousePeoplePreDress = IntList::Null();
        sd.jobsTracker = IntList::Of({1, 42, 3});  // the fourth resident has no job saved
        sd.safeHousePeopleHat = IntList::Empty();
        sd.rewardJobLoc = 99;
    }
};

TEST_F(EditedSaveIntakeTest, EditedListsPlay) {
    OpenWith({"RunningMan"}, {{"RunningMan", 1}, {"Unicorn", 3}, {"RunningKid", 1}, {"RunningGirl", 3}}, 0, 1);
    EXPECT_EQ(SafeHouseUI::KnownResidents(), 3);  // the unicorn is left out
    EXPECT_EQ(Log::Count("SKIP UNKNOWN PERSON"), 2);
    EXPECT_EQ(Intake().subTitleTxt->text, "3/3");
    EXPECT_EQ(Intake().btn0Txt2->text, "15/MIN");  // the saved counter 99 wraps to the fifth reward job
    ASSERT_TRUE(TapButton("pickJob1"));            // room for 4, 3 known
    EXPECT_FALSE(PopupShown());
    const SaveData& sd = pd::saveData();
    ASSERT_EQ(sd.safeHousePeople.Count(), 5);
    EXPECT_EQ(sd.safeHousePeople.Get(4), SaveString("RunningWoman"));
    EXPECT_EQ(sd.jobsTracker.Get(1), 1);  // job 42, and the job an edited save left out: the first basic job
    EXPECT_EQ(sd.jobsTracker.Get(3), 1);
    EXPECT_EQ(sd.jobsTracker.Get(4), 1);
    EXPECT_EQ(sd.safeHousePeopleShirt.Get(4), 3);
    ExpectParallel(sd);
    Seconds(3);
    ExpectRoadCountedOnce();
}

}  // namespace
}  // namespace ravel::game::test
