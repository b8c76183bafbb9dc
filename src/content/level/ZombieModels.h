#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

// The zombie models ("Zombie_" + kind name): procedural low-poly bodies, each
// kind told apart by its shape, size, colours and gait.
//
// Every model is built the same way, so the zombie actor and its clips find the
// same parts:
//   Zombie_<kind>      Zombie, Animator, kinematic Rigidbody, body collider
//                      (layer 2, so shots pass it), disabled ChunkSticker
//     Geom             the body (torso renderer), raised to hip height
//       Head
//       ShoulderL/ArmL/ArmMesh, ShoulderR/ArmR/ArmMesh   (ArmL, ArmR: the hanging pose's arms)
//       HipL/LegL, HipR/LegR
//       Body           only on the blob: the squashing body
//     Rig              HeadBox and BodyBox (BoxHitter triggers), EliteIcon (hidden)
// Renderers below Geom carry two materials: 0 the skin (the street tints it; the
// kind's own tone is in the vertex colours), 1 clothes and details.
namespace ravel::content::level::zombies {

// How a kind moves: one walking cycle of its parts.
struct Gait {
    float period = 1;    // seconds per cycle
    float legSwing = 0;  // degrees each way
    float armBase = 0;   // shoulder pitch: 0 arms stretched forward, 80 hanging, 120 swept back
    float armSwing = 0;  // degrees each way
    float lean = 0;      // torso pitch forward, degrees
    float roll = 0;      // side to side, degrees each way
    float bob = 0;       // up and down, units
    float headLoll = 0;  // head roll, degrees each way
    float flap = 0;      // wings, degrees each way (the bat)
    float hop = 0;       // jump height, units (the blob)
};

// Body proportions (units; the model stands on y = 0 and faces +z).
struct Frame {
    float hip = 0.85f;  // leg length: Geom's height
    float legW = 0.26f;
    float torsoW = 0.7f, torsoH = 0.8f, torsoD = 0.4f;
    float head = 0.46f;
    float armLen = 0.8f, armW = 0.2f;
};

enum class Body { Human, Fat, Bean, Bat, Blob };

// What a kind wears or carries beyond its body: one row of the looks table
// names them, and the model draws (and arms) each. Hair and hats are in the
// kind's extra colour; the hair, ears and fangs are drawn into a human, fat or
// bat head (the bean wears a helmet, the blob's eyes are on stalks), the hats
// are parts of their own on the head, the rest parts of the body.
enum class Headwear { None, MessyHair, HardHat, Cap, Crown, TopHat };
enum class Ears { None, Pointed, Bat };  // pointed: short, in the skin; bat: long, in the extra colour
struct Extras {
    Headwear headwear = Headwear::None;
    Ears ears = Ears::None;
    bool fangs = false;       // two bone fangs under the mouth
    bool cape = false;        // a red cape with a white collar
    bool bombVest = false;    // a lit bomb on the back, dynamite on the chest: it blows up where it falls
    bool spines = false;      // bone spikes down the back
    bool glassBurst = false;  // bursts out of a window in a shower of glass
};

struct Look {
    const char* kind;  // the kind's name, as in the kinds table
    Body body;
    Frame frame;
    Gait gait;
    Color skin, top, bottom, eyes, extra;  // extra: hair, hats, the bean's pack, wings, the blob's spots
    Extras extras;
};

// The ten looks, in the order of the kinds table.
const std::vector<Look>& Looks();

// Builds the model of a look under parent and returns its root.
Object* BuildZombie(Object& parent, const Look& look);

}  // namespace ravel::content::level::zombies
