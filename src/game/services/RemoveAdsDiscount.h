#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The discounted remove-adverts offer: both prices, "discountYes" buys the
// discounted product, and the decline button ("discountNo") shows only after
// kShowNoDelay. Opened after the survey's first answer while adverts show.
class RemoveAdsDiscount : public Component {
    RAVEL_COMPONENT(RemoveAdsDiscount)
public:
    Ref<Object> pulser;          // the part that pulses
    Ref<Object> discountNoBtn;   // the decline button, hidden at first
    Ref<Text> priceTxt;          // the normal product's price
    Ref<Text> priceDiscountTxt;  // the discounted product's price

    static constexpr float kShowNoDelay = 2;  // seconds of game time

    static void Reflect(TypeBuilder& t);

    void Open();
    void Close();
    void ShowNo();
    // The store's price texts (" " each until the store is ready).
    void SetPrices();
    // 0.9 -> 0.99 and back twice in 0.05 s steps, again every 0.75 s.
    void Pulse();
    void KillPulse();
};

}  // namespace ravel::game
