#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace ravel::game {

// The popup shown at the intake when the house is full and a basic job is
// asked for (Core's fullSafe): more room for a rewarded advert ("fullSafeYes",
// five places) or for 100 gold ("fullSafeCash", one place), or the person
// leaves ("fullSafeNo", shown after half a second).
class FullSafePopup : public Component {
    RAVEL_COMPONENT(FullSafePopup)
public:
    static constexpr int kCashPrice = 100;
    static constexpr int kAdvertRooms = 5;

    Ref<Object> pulser;  // the advert offer, beating
    Ref<Object> noThanksBtn;
    Ref<Text> infoTxt;   // the room's size now
    Ref<Text> priceTxt;  // the gold offer's price: red while the player has less

    static void Reflect(TypeBuilder& t);

    void Open();
    void GiveReward();  // the "maxPeople" advert paid
    void CashUsed();
    void NoReward();
    void Close();
    void Pulse();
    void KillPulse();
    void ShowNoThanks();

    bool isOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace ravel::game
