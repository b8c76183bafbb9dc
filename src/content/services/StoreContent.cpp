/*
 * Builds two purchase popups as object trees and leaves them inactive, with Core holding a pointer
 * to each. Labels and buttons with fixed wording get a localization key through the two Keyed
 * helpers, while the product name and the prices start blank and are reached through the popup
 * component's pointers. The pieces are placed by hand in the card's local coordinates, with y
 * growing upwards, so resizing a card means moving its children too.
 */
#include "content/services/StoreContent.h"

#include "content/kit/Widgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/Core.h"
#include "game/core/ButtonCore.h"
#include "game/localization/FastLocalize.h"
#include "game/services/RemoveAdsDiscount.h"
#include "game/services/StoreDialog.h"

namespace ravel::content::services {

using namespace ravel::game;

namespace {

// A null key adds no FastLocalize, which leaves the text free for code to set; the price and name
// labels are made that way.
Text* KeyedLabel(const char* name, Object* parent, const char* key, float fontSize, Vec2 size, float y,
                 const Color& color = kit::palette::kText) {
    Text* label = kit::Label(name, parent, "", fontSize, size, color);
    label->transform().SetLocalPosition({0, y, 0});
    if (key) label->object().AddComponent<FastLocalize>()->key = key;
    return label;
}

// The type string serves as both the object's name and the button's type, so changing one here
// changes the other as well.
ButtonCore* KeyedButton(const char* type, Object* parent, const char* captionKey, Vec2 size, Vec2 at,
                        const Color& color) {
    ButtonCore* button = kit::Button(type, parent, type, size, color);
    button->transform().SetLocalPosition({at.x, at.y, 0});
    kit::Caption(&button->object(), "", 60)->object().AddComponent<FastLocalize>()->key = captionKey;
    return button;
}

// The normal price: quieter than the offer, still readable on the panel.
constexpr Color kNormalPrice = kit::Hex(0xA9B6C4);

void BuildDiscountPopup(MainSceneLayers& scene) {
    Object* root = &kit::Cover("RemoveAdsDiscount", &scene.screens, kit::palette::kDim, true)->object();
    auto* popup = root->AddComponent<RemoveAdsDiscount>();
    Object* card = &kit::Panel("Card", root, {980, 1180})->object();
    popup->pulser = card;
    KeyedLabel("TitleTxt", card, "discountTitle", 96, {920, 150}, 430);
    KeyedLabel("NormalTxt", card, "discountNormal", 52, {900, 80}, 250, kNormalPrice);
    popup->priceTxt = KeyedLabel("PriceTxt", card, nullptr, 72, {900, 110}, 160, kNormalPrice);
    KeyedLabel("TodayTxt", card, "discountToday", 60, {900, 90}, 30, kit::palette::kGold);
    popup->priceDiscountTxt = KeyedLabel("PriceDiscountTxt", card, nullptr, 140, {900, 180}, -90, kit::palette::kGold);
    KeyedButton("discountYes", card, "storeBuy", {600, 170}, {0, -290}, kit::palette::kButton);
    popup->discountNoBtn =
        &KeyedButton("discountNo", card, "noThanks", {460, 120}, {0, -470}, kit::palette::kButtonQuiet)->object();
    root->SetActive(false);
    scene.core.discountPopup = popup;
}

void BuildConfirmDialog(MainSceneLayers& scene) {
    auto* dialog = kit::Part<StoreDialog>(&scene.overlay);
    Object* card = &kit::Panel("Card", &dialog->object(), {940, 760})->object();
    KeyedLabel("TitleTxt", card, "storeConfirm", 64, {880, 110}, 270);
    dialog->nameTxt = KeyedLabel("NameTxt", card, nullptr, 84, {880, 130}, 130);
    dialog->priceTxt = KeyedLabel("PriceTxt", card, nullptr, 110, {880, 150}, -20, kit::palette::kGold);
    // The two buttons stand 450 apart and are 400 wide, which leaves a gap of 50.
    KeyedButton("storeCancel", card, "storeCancel", {400, 150}, {-225, -250}, kit::palette::kButtonQuiet);
    KeyedButton("storeBuy", card, "storeBuy", {400, 150}, {225, -250}, kit::palette::kButton);
    dialog->object().SetActive(false);
    scene.core.storeDialog = dialog;
}

}  // namespace

// The popups have different parents, screens and overlay, so swapping these calls would not change
// either one's place among its siblings.
void BuildStore(MainSceneLayers& scene) {
    BuildDiscountPopup(scene);
    BuildConfirmDialog(scene);
}

}  // namespace ravel::content::services
