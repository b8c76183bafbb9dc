/*
 * Fills the two tables that tie the safe house's button names and advert names to code. A button
 * entry holds a sound, a condition or nullptr for none, and an action; the actions go to whichever
 * screen the Core currently holds. The advert buttons give nothing themselves: they pass a name to
 * ShowReward, and the reward entry of that same name does the giving once the advert pays.
 */
#include "game/safehouse/SafehouseButtons.h"

#include "game/controller/ButtonRows.h"
#include "game/core/pd.h"
#include "game/safehouse/FullSafePopup.h"
#include "game/safehouse/SafeHouseLiveUI.h"
#include "game/safehouse/SafeHouseUI.h"
#include "game/safehouse/UpgradeIdleBtn.h"

namespace ravel::game {

using namespace rows;

void AddSafehouseButtons(ButtonTable& t) {
    // The press counts only while the intake exists and its allowSelect is set, so no job can be
    // picked between two people.
    t.AddClick("pickJob0", {kSelection, [](Core& c, ButtonCore*) { return c.safeHouse && c.safeHouse->allowSelect; },
                            [](Core& c, ButtonCore*) { ShowReward(c, "pickJob"); }});
    t.AddClick("pickJob1", {kSelection, [](Core& c, ButtonCore*) { return c.safeHouse && c.safeHouse->allowSelect; },
                            On<&Core::safeHouse, &SafeHouseUI::GiveBasic>});
    t.AddClick("closeSafeHouse", {kSelection, nullptr, On<&Core::safeHouseLive, &SafeHouseLiveUI::Close>});
    t.AddClick("closeSafeHouseInfo", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                          if (c.safeHouseInfo) c.safeHouseInfo->SetActive(false);
                                      }});
    t.AddClick("upgradeIdle", {kSelection,
                               [](Core&, ButtonCore* b) {
                                   // The action below uses the component without a null test, so
                                   // this condition must turn down a button that lacks one.
                                   const UpgradeIdleBtn* upgrade = OnButton<UpgradeIdleBtn>(b);
                                   return upgrade && !(upgrade->unavailable && upgrade->unavailable->activeSelf());
                               },
                               [](Core& c, ButtonCore* b) {
                                   if (c.safeHouseLive)
                                       c.safeHouseLive->PurchaseUpgrade(OnButton<UpgradeIdleBtn>(b)->_id);
                               }});
    // An empty box takes no press, so CollectCash is not run for nothing.
    t.AddClick("cashBox", {kSelection, [](Core&, ButtonCore*) { return pd::saveData().cashBoxCash != 0; },
                           On<&Core::safeHouseLive, &SafeHouseLiveUI::CollectCash>});
    t.AddClick("fullSafeYes", {kSelection, nullptr, [](Core& c, ButtonCore*) { ShowReward(c, "maxPeople"); }});
    t.AddClick("fullSafeCash", {kSelection, nullptr, On<&Core::fullSafe, &FullSafePopup::CashUsed>});
    t.AddClick("fullSafeNo", {kSelection, nullptr, On<&Core::fullSafe, &FullSafePopup::NoReward>});
}

void AddSafehouseRewards(RewardTable& r) {
    // These names must match the ones given to ShowReward, such as "pickJob" and "maxPeople"
    // above.
    r.Add("pickJob", Pay<&Core::safeHouse, &SafeHouseUI::GiveReward>);
    r.Add("maxPeople", Pay<&Core::fullSafe, &FullSafePopup::GiveReward>);
    r.Add("doubleSpeed", Pay<&Core::safeHouseLive, &SafeHouseLiveUI::GiveReward>);
}

}  // namespace ravel::game
