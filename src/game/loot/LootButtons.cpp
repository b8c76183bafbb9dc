/*
 * Ties the names of the loot screens' buttons and adverts to the methods that answer them, with
 * each screen reached through Core. A click on an advert choice only asks for the advert; the
 * payment comes back later through the reward table under the name that was asked for. The names
 * must therefore agree on both sides: GunsMenu asks for "gunMenuGun", and that entry leads to
 * GiveGunReward.
 */
#include "game/loot/LootButtons.h"

#include "engine/core/World.h"
#include "game/controller/ButtonRows.h"
#include "game/loot/ChestBtn.h"
#include "game/loot/ElitePopup.h"
#include "game/loot/GenericGift.h"
#include "game/loot/GunMenuBtn.h"
#include "game/loot/GunShopUI.h"
#include "game/loot/GunsMenu.h"
#include "game/loot/OfferPopup.h"
#include "game/loot/StorageUI.h"

namespace ravel::game {

using namespace rows;

namespace {

// Serves both crate button names, since SelectedChest itself decides whether the crate opens free
// or needs an advert.
void SelectChest(Core& c, ButtonCore* b) {
    if (const ChestBtn* chest = OnParent<ChestBtn>(b); chest && c.storageShop)
        c.storageShop->SelectedChest(chest->rawID);
}

}  // namespace

void AddLootButtons(ButtonTable& t) {
    // The guns menu (the city's first menu button opens it)
    t.AddClick("closeGuns", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                 // Close only hides the menu, so its object is destroyed here as
                                 // well, and in this order because Close still works on that
                                 // object.
                                 if (!c.gunMenu) return;
                                 c.gunMenu->Close();
                                 Destroy(&c.gunMenu->object());
                             }});
    t.AddClick("gunMenuBtn", {kSelection, nullptr, [](Core& c, ButtonCore* b) {
                                  // Passing the real rawID makes this count as a press, and
                                  // firstSet stays false so that pressing the chosen gun again
                                  // starts the next road.
                                  if (const GunMenuBtn* gun = OnParent<GunMenuBtn>(b); gun && c.gunMenu)
                                      c.gunMenu->SelectGun(gun->myID, gun->rawID, false);
                              }});

    // Gun shop, storage, gifts and offers
    t.AddClick("chooseGun0", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                  if (c.gunShop) c.gunShop->ChooseGun(0);
                              }});
    t.AddClick("chooseGun1", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                                  if (c.gunShop) c.gunShop->ChooseGun(1);
                              }});
    t.AddClick("gunsNoThanks", {kSelection, nullptr, On<&Core::gunShop, &GunShopUI::NoThanks>});
    t.AddClick("storageChest", {kSelection, nullptr, SelectChest});
    t.AddClick("storageChestReward", {kSelection, nullptr, SelectChest});
    t.AddClick("storageNoThanks", {kSelection, nullptr, On<&Core::storageShop, &StorageUI::NoThanksSelected>});
    t.AddClick("giftOk", {kSelection, nullptr, On<&Core::genericGift, &GenericGift::Collect>});
    t.AddClick("OfferOk", {kSelection, nullptr, [](Core& c, ButtonCore*) {
                               if (c.offer && c.offer->IsOpen()) ShowReward(c, c.offer->isPre ? "offer" : "offerPost");
                           }});
    t.AddClick("OfferNo", {kSelection, nullptr, On<&Core::offer, &OfferPopup::NoThanks>});
    t.AddClick("eliteOk", {kSelection, nullptr, On<&Core::elite, &ElitePopup::Close>});
}

void AddLootRewards(RewardTable& r) {
    // Both offer names pay into UseItem, which reads isPre itself to tell a card before a street
    // from one after it.
    r.Add("offer", Pay<&Core::offer, &OfferPopup::UseItem>);
    r.Add("offerPost", Pay<&Core::offer, &OfferPopup::UseItem>);
    r.Add("gunShopGun", Pay<&Core::gunShop, &GunShopUI::GiveReward>);
    r.Add("gunMenuGun", Pay<&Core::gunMenu, &GunsMenu::GiveGunReward>);
    r.Add("storageReward", Pay<&Core::storageShop, &StorageUI::GiveReward>);
}

}  // namespace ravel::game
