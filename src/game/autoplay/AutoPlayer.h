#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace ravel {
class Engine;
class Object;
}  // namespace ravel

namespace ravel::game {

class BoxHitter;
class ButtonCore;

// The built-in player. It plays the real game through the pointer alone, as a
// person with a finger would: on a street it presses the touch area, drags the
// crosshair onto the most urgent zombie's head (or body) as the camera draws
// it and holds to fire, lifts while the gun reloads, taps the grenade button
// when it shows (the grenade's hint included); on the screens between streets
// it taps the buttons that move the game on, found by their type strings: it
// times the grab (now and then too early), answers the moral question both
// ways over a run, takes about every other offer made to it (the survivor for
// an advert at home, a skip for an advert after a loss, second chances ...),
// opens the storage's free crate and now and then one or two more,
// closes notices, opens the settings popup once a run, and now and then
// opens the guns menu from the city screen to equip the best gun it owns. It looks at the
// game once a frame, before the frame runs, and queues the pointer events
// that frame will deliver.
//
// It reports one line per street played (won or lost), counts the bosses
// fought and the stops at a road's end announced and passed, and tells when
// it is done (the streets asked for are won) or stuck (nothing progressed for
// kStuckSeconds of game time: no kill, no street, no screen change).
//
// Game time here is the simulated clock of the frames (unscaled: a slow-motion
// stretch still counts at its frame rate); real seconds are the wall clock.
class AutoPlayer {
public:
    static constexpr double kStuckSeconds = 600;
    // Button types the player taps to move the game on, best first. The HUD's
    // own buttons (settings, language, aim switch ...) are never among them.
    static const std::vector<std::string>& FlowButtons();

    // streets: won streets to play. print receives each report line.
    AutoPlayer(Engine& engine, int streets, std::function<void(const std::string&)> print,
               double stuckSeconds = kStuckSeconds);

    // Once a frame, before Engine::Frame.
    void Step();

    bool done() const { return won_ >= streets_; }
    bool stuck() const;
    // What is open now, for the stuck line: the flow buttons shown, or the street's state.
    std::string OpenScreen() const;
    // "autoplay: streets N, level L, gold G, kills K, bosses B, stops S, real seconds X"
    std::string Summary() const;
    // "autoplay: stuck: nothing progressed for 600 s of game time, at T s, on SCREEN"
    std::string StuckLine() const;

    int won() const { return won_; }

    // The finger's part in a street's fight, for one frame: what a finger at
    // fingerAt (screen pixels; down or not) does to bring the crosshair onto
    // the box to shoot (ChooseTarget) as the camera draws it. It presses the
    // touch area at its anchor, drags (the crosshair goes twice the finger's
    // way), stays on once there (holding fires), and lifts when nothing is
    // left to shoot or it runs out of room (to press again at the anchor).
    // aimedAt is the box steered to, kept from frame to frame so the finger
    // sticks to one zombie.
    struct FingerMove {
        enum class Kind { Press, Drag, Stay, Lift };
        Kind kind = Kind::Stay;
        Vec2 at;  // screen pixels, for Press and Drag
    };
    static FingerMove Aim(Engine& engine, bool fingerDown, Vec2 fingerAt, Ref<Object>& aimedAt);

private:
    enum class Finger { Up, Down };

    // The grab at a won street's end: tapped while the marker is in its window,
    // now and then at once (and missed); true while the grab meter is up.
    bool TimeTheGrab();
    // The storage stop: the free crate, then this visit's crates for an advert
    // (none, one or two, in turn over the visits), then the decline button once
    // it shows; false when no crate button is reachable.
    bool PlayStorage();
    // A popup's answer tapped (an offer taken every other time, a notice closed,
    // the settings opened once a run); false when none is open.
    bool AnswerPopup();
    // The gun shop: the gold gun bought when it can be paid, else the advert
    // gun every other visit, else declined once the decline button shows (the
    // advert gun after all when it does not come: a first visit has none).
    // False when the shop's offers are not up.
    bool ShopForGuns();
    // The guns menu, now and then from the city screen: the best gun owned
    // chosen, sometimes an advert watched towards a gun, then the road started
    // from the menu or the menu closed; false when it has nothing to do.
    bool UseGunsMenu();
    // The vehicle menu, from the city screen once its button is unlocked and
    // the gold covers the next vehicle: bought, then the menu closed.
    bool UseVehicleMenu();
    // The safe house from the city, once its button is unlocked: the cash box
    // collected, one upgrade it can pay for bought, and back to the city.
    bool UseSafeHouse();
    // A street is being fought: built, not yet cleared, the survivor not caught.
    static bool OnStreet();
    // The street's fight, when a street is being fought and the crosshair is shown.
    bool Fighting() const;
    // The grenade tapped when its button shows on a street; false when it does not.
    bool ThrowGrenade();
    void Fight();
    void Lift();
    // A button the pointer can reach now, and where a tap on it lands (screen pixels).
    struct Reachable {
        Ref<ButtonCore> button;
        Vec2 at;
    };
    // The buttons of the screen-space canvases that a press reaches, this frame.
    void Survey();
    const Reachable* Find(const std::string& type) const;
    void Tap(Vec2 screen);
    // The hit box to shoot at, or null: of the zombies on screen the most
    // urgent (the truck's quickest kills while it drives, else an exploding
    // zombie, else the one nearest the survivor), its head when it shows.
    static BoxHitter* ChooseTarget(const Object* aimedAt);
    // Street bookkeeping: a won street (the streets counter advanced and the
    // next street built) or a lost one (the retry button came up) prints its line.
    void WatchStreet();
    void StartStreet();
    void Report(const char* outcome);
    void WatchStops();
    void WatchProgress();
    double GameSeconds() const;
    double RealSeconds() const;

    Engine& engine_;
    int streets_;
    double stuckSeconds_;
    std::function<void(const std::string&)> print_;
    std::chrono::steady_clock::time_point realStart_;

    Finger finger_ = Finger::Up;
    Vec2 fingerAt_;
    int tapRelease_ = 0;   // frames until a tap's finger lifts; 0 none pending
    int waitFrames_ = 0;   // frames to leave the game alone after a tap
    Ref<Object> aimedAt_;  // the box steered to
    std::vector<Reachable> reachable_;
    int offersSeen_ = 0;
    int offerAnswered_ = -1;        // the offer answered last, while it stays up; -1 none
    bool tookOffer_ = false;        // and whether it was taken
    Ref<ButtonCore> answerTapped_;  // the answer's button tapped last
    double answeredAt_ = 0;         // game seconds, when
    int grabs_ = 0;
    int collectShownFrames_ = 0;  // frames the street-complete screen's button has been up
    bool settingsOpened_ = false;
    int storageVisits_ = 0;   // storage stops met
    int storageAdverts_ = 0;  // crates still to try for an advert at this one
    int shopsSeen_ = 0;       // gun-shop offers met, a new count each time they come up
    double shopSeenAt_ = -1;  // game seconds, when the offers now up came up; -1 none up
    // The guns menu
    bool laserCooling_ = false;  // the laser's energy ran out: the finger waits for it
    int cityVisits_ = 0;
    int menuStreet_ = 0;  // the street number of the last city visit looked at
    int menusOpened_ = 0;
    int advertsLeft_ = 0;         // adverts still to watch in the open menu
    bool startFromMenu_ = false;  // the road starts from the menu (else it closes)
    int vehicleStreet_ = 0;       // the street number of the last visit the vehicle menu was opened on
    // The safe house
    int houseStreet_ = 0;         // the street number of the last city visit it was opened on
    bool boughtUpgrade_ = false;  // one upgrade a visit

    // Streets
    int won_ = 0, bosses_ = 0, stops_ = 0;
    int streetNumber_ = 1;  // the street being played, from 1
    int32_t lastLevelID_ = -1;
    int64_t streetGold_ = 0;
    int32_t streetKills_ = 0;
    double streetGame_ = 0, streetReal_ = 0;
    bool retryShown_ = false;
    bool wonPending_ = false;  // the counter advanced; the next street is not built yet
    Ref<Object> street_;       // the street being played (its runner's object)
    bool streetIsBoss_ = false;
    bool stopAnnounced_ = false;  // a road's end announced a stop since the street was won
    bool ribbonShown_ = false;    // the hub's ribbon, last frame

    // Progress
    std::string lastSignature_;
    double lastProgress_ = 0;
};

}  // namespace ravel::game
