#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/loot/GunContainer.h"

namespace ravel::game {

// The laser lent for rewarded adverts. Before a street, at every sixth street
// start (at once after a retry), the card offers to try the laser for that
// street ("OfferOk" watches the advert "offer"); after a street played with
// it, it offers three more streets ("offerPost") or to lose it. "OfferNo",
// shown kNoThanksDelay after opening, declines. The popup's own object is
// shown and hidden (the street's zombies and senders wait while it is
// active); only `container` pops in.
class OfferPopup : public Component {
    RAVEL_COMPONENT(OfferPopup)
public:
    static constexpr float kNoThanksDelay = 2;  // seconds before the decline shows
    static constexpr float kPopSeconds = 0.3f;  // the card's pop-in
    static constexpr int kStartsBetween = 5;    // street starts without an offer between two
    static constexpr int kPostRounds = 3;       // streets an accepted post offer lends the gun for

    Ref<Object> noThanksBtn;  // "OfferNo"
    Ref<Text> titleTxt;
    Ref<Text> okBtnTxt;
    Ref<Text> noThanksTxt;
    Ref<GunContainer> gun;  // the model shown
    Ref<Object> pulser;     // the accept button, "OfferOk"
    Ref<Object> container;  // the card
    int gunID = 9;          // the gun lent: the laser
    bool isPre = false;     // offered before a street (its advert pays "offer"), else after one ("offerPost")

    static void Reflect(TypeBuilder& t);

    // At every street set-up (isPre true) or from the street-complete screen
    // while the lent gun's streets are spent (false).
    void Open(bool isPre);
    // The advert paid: the gun is lent (three streets more after a street).
    void UseItem();
    void NoThanks() { Close(); }
    void Close();
    void ShowNoThanks();
    void Pulse();
    void KillPulse();

    bool IsOpen() const { return object().activeSelf(); }
    // The card has popped in and stands still: a tap lands where it is drawn.
    bool Settled() const;

    void Update() override;  // the crosshair stays hidden while shown
};

}  // namespace ravel::game
