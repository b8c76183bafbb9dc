#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ravel::game {

class GunChooseBtn;
class GunContainer;
class GunShop3D;
class GunStats;

// The gun shop (Core's gunShop), one of the stops at a road's end: the counter
// scene with two guns, one for gold and one for a rewarded advert. The gun
// taken is owned and chosen at once; the player may also leave with nothing
// once the decline button shows (never on a first visit early in the game).
// Leaving counts the road and opens the city screen. The pair offered follows
// a rotation of five visits (gunShopVisit).
//
// Opening (the fade, 0.3 s) -> offering (the advert offer beats; the decline
// button after 2 s when allowed) -> a gun taken (1 s of sparkles) or none ->
// closed. An advert that does not pay leaves the shop offering. Close runs once
// an opening, and no pick or press counts after the first pick.
class GunShopUI : public Component {
    RAVEL_COMPONENT(GunShopUI)
public:
    static constexpr int kFirstVisitGold = 100;  // the first gold offer is always affordable
    static constexpr int kNoThanksFromLevel = 11;
    static constexpr float kNoThanksAfter = 2;
    static constexpr float kCloseAfterPick = 1;
    static constexpr float kOfferScale = 0.5f;  // the offers' rest scale; the advert one beats to 0.55
    static constexpr int kVisits = 5;           // the rotation of pairs
    static constexpr Vec3 kCounterPosition{-0.6f, -4.6f, 11};

    Ref<GunShop3D> main3D;  // the counter scene, made at opening
    Ref<Image> bkgd;        // the fade in: never takes a press
    Ref<Object> shopClerk;
    Ref<GunContainer> gun0;
    Ref<GunContainer> gun1;
    Ref<GunChooseBtn> gunBtn0;  // the gold offer
    Ref<GunChooseBtn> gunBtn1;  // the advert offer
    Ref<Object> noThanksBtn;
    Ref<Object> speech;  // the clerk's speech bubble
    Ref<Text> speechTxt;
    Ref<GunStats> gunStats0;
    Ref<GunStats> gunStats1;

    static void Reflect(TypeBuilder& t);

    // The two guns of a visit (gunShopVisit): gold offer, advert offer; the
    // pistol twice for a value outside the rotation.
    struct Pair {
        int gold, advert;
    };
    static Pair OffersFor(int visit);
    // The visit after this one: the rotation wraps after the fifth, and a
    // value outside it starts again from the first.
    static int NextVisit(int visit);

    void Open();
    void PrepareScene();
    void Pulse();
    void KillPulse();
    void ShowCoins();
    void DelayedNoThanks();
    // 0: the gold offer bought; 1: the advert offer's advert asked for.
    void ChooseGun(int id);
    void GiveReward();  // the advert paid: its gun is the player's
    void NoThanks();
    void Close();

    bool isOpen() const { return open_; }
    int goldGun() const { return pair_.gold; }
    int advertGun() const { return pair_.advert; }

private:
    // A gun taken: the offers go, the sparkles over it, Close in a second.
    void Taken(int gun, bool left);
    // The first decision ever made in a gun shop, reported once.
    static void FirstDecision(const char* event);

    bool open_ = false;
    bool taken_ = false;
    Pair pair_{0, 0};
};

}  // namespace ravel::game
