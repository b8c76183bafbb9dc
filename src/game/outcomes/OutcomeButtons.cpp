/*
 * Binds the names of the outcome screens' buttons to what they do, and the names of rewards to the
 * methods that pay them out. The buttons for a rewarded advert only ask for the reward by name;
 * its effect sits in the reward table under the same name, so the two strings must match.
 */
#include "game/outcomes/OutcomeButtons.h"

#include "game/controller/ButtonRows.h"
#include "game/controller/LevelManager.h"
#include "game/core/MainUI.h"
#include "game/core/gv.h"
#include "game/level/LevelRunner.h"
#include "game/outcomes/GrabMeter.h"
#include "game/outcomes/Home.h"
#include "game/outcomes/LevelComplete.h"
#include "game/outcomes/NextPopup.h"
#include "game/outcomes/Retry.h"
#include "game/outcomes/RetryReward.h"
#include "game/outcomes/SaveQuestion.h"

namespace ravel::game {

using namespace rows;

void AddOutcomeButtons(ButtonTable& t) {
    t.AddDown("grabMeter", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                if (c.mainUI && c.mainUI->grabMeter) c.mainUI->grabMeter->GrabResult();
                            }});

    t.AddClick("retry", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                             // Set before InitLevel, so that the flag already holds while the
                             // street is built again.
                             gv::didRetry = true;
                             // The boss flag is read from the street that failed, as the argument
                             // is worked out before InitLevel runs; without a street it is false.
                             if (c.levelManager)
                                 c.levelManager->InitLevel(c.levelRunner && c.levelRunner->isBoss, false);
                             if (c.retry) c.retry->Close();
                         }});
    t.AddClick("collect", {kSelection, nullptr, On<&Core::levelComplete, &LevelComplete::Collect>});
    t.AddClick("retryRewardYes", {kSelection, nullptr, [](Core& c, ButtonCore*) { ShowReward(c, "retryGrab"); }});
    // The same method the offer's timer calls, so refusing and running out of time end alike.
    t.AddClick("retryRewardNoThanks", {kSelection, nullptr, On<&Core::retryReward, &RetryReward::EndRewardTimer>});
    t.AddClick("skip", {kSelection, nullptr, [](Core& c, ButtonCore*) { ShowReward(c, "skip"); }});
    t.AddClick("next", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                            c.AutoNext();
                            if (c.nextPopup) c.nextPopup->Close();
                        }});
    t.AddClick("saveQuestion0", {kSelection, nullptr, On<&Core::saveQuestion, &SaveQuestion::SelectAnswer0>});
    t.AddClick("saveQuestion1", {kSelection, nullptr, On<&Core::saveQuestion, &SaveQuestion::SelectAnswer1>});
    t.AddClick("homeChoice0", {kNoHaptic, nullptr, On<&Core::home, &Home::SelectLeft>});
    t.AddClick("homeChoice1", {kNoHaptic, nullptr, On<&Core::home, &Home::SelectRight>});
}

void AddOutcomeRewards(RewardTable& r) {
    r.Add("retryGrab", Pay<&Core::retryReward, &RetryReward::GiveReward>);
    r.Add("skip", Pay<&Core::retry, &Retry::Skipped>);
    r.Add("savePersonReward", Pay<&Core::home, &Home::GiveReward>);
}

}  // namespace ravel::game
