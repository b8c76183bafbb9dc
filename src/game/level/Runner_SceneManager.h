#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "engine/tween/TweenHandle.h"

namespace ravel::game {

class Runner_Chunk;

// The street's treadmill: a fixed set of road pieces that slide backward at
// `speed` while the vehicle stands still; a piece that has fallen far enough
// behind goes to the front again (Runner_Chunk moves and recycles itself). It
// also switches the pieces' side decorations, buildings and sky for the screens
// that show the street. One lives in the main scene (Core::sceneManager).
//
// The pieces are laid along the manager's +z and travel along their own -z, so
// the manager's +z is the way the vehicle drives.
class Runner_SceneManager : public Component {
    RAVEL_COMPONENT(Runner_SceneManager)
public:
    static inline Ref<Runner_SceneManager> get;  // the one instance, set when it is created
    static constexpr float chunkSize = 60;       // the length of a piece
    static constexpr Vec3 moveVector{0, 0, -1};  // the direction of travel in a piece's own axes
    static inline Ref<Object> lastChunk;         // the piece at the front
    // A piece is recycled once its local z falls below this.
    static constexpr float kRecycleZ = -100;

    float speed = 1;  // units per second; streets set 20
    // The templates of the pieces, by name, in order; copied when the manager is
    // created (so set before its object is first active).
    std::vector<std::string> chunks;

    void Awake() override;
    void OnDestroy() override;

    // Tweens speed from its current value to target over spd seconds; a newer
    // call replaces a running one.
    void TweenSpeed(float target, float spd);
    void ClearSides();     // every piece hides its "ClearSide" decorations
    void ClearSidesAll();  // ... and its "ClearSideRight" ones
    void OnSides();        // pieces whose buildings are on show both kinds again
    void ToggleSky(bool on);
    void ToggleAllBuildings(bool on);  // the developer menu's switch
    // Moves the piece in front of the front piece and makes it the front.
    void DestroyChunk(Runner_Chunk& piece);
    // Staging calls the street makes that change nothing here.
    void TransitionRandom() {}
    void CancelTransitions() {}
    void TweenDown() {}
    void TweenFlat() {}
    void TweenZero(float /*spd*/) {}

    // The pieces, in the order they were made.
    std::vector<Runner_Chunk*> Pieces() const;

private:
    TweenHandle speedTween_;
};

}  // namespace ravel::game
