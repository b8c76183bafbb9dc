#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace ravel::game {

// The street sticker: lets its object ride with the scrolling street by
// re-parenting it to the street piece (Runner_Chunk) it touches. Starts
// disabled on zombie models; enabled when a zombie should stay with the road.
class ChunkSticker : public Component {
    RAVEL_COMPONENT(ChunkSticker)
public:
    bool prePositionSet = false;   // a pinned world position is being held
    bool transformSet = false;     // a Stay contact re-parented it
    int postPositionSetCount = 0;  // physics steps the pinned position has been held
    Vec3 savedPreChunkPos;         // the pinned world position
    bool chunked = false;          // attached to a street piece

    // Holds the object at the world position for the next five physics steps.
    void SetPrePosition(float x, float y, float z);

    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    void Stick(Object& piece);
};

}  // namespace ravel::game
