#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeGrid.h"

namespace ravel {

class Collider;
class Component;
class Object;
class Rigidbody;

// The small physics of one world: rigid bodies, box, sphere and mesh-bounds colliders,
// triggers, contacts, layer-pair switches and ray casts. Colliders and bodies
// join it when they wake; destroyed ones are dropped at the next step.
//
// One step (Step, after the step's FixedUpdate):
//   1. integration of the dynamic bodies (see Rigidbody);
//   2. contacts: every pair of solid colliders with a dynamic body on at least one
//      side that overlaps is pushed apart along the normal of least overlap and
//      loses its velocity into the contact (no bounce, no friction); a dynamic body
//      against a static or kinematic one moves all the way, two dynamic bodies
//      share the push by their masses. The impulse that stops them meeting acts
//      where they press (the corners of each box within 1 cm of the other; the
//      contact point otherwise), so it turns a body that can turn: a crate on an
//      edge falls onto a face. Three or more such corners are a face lying on a
//      face, which also stops the body rocking across it (spin about the normal
//      stays). Spins slower than 0.001 radians per second stop;
//   3. trigger callbacks (OnTriggerEnter, Stay, Exit), then OnCollisionEnter for
//      contacts that began this step.
//
// Who gets what:
//   - A pair is considered only if one of its colliders has an attached body
//     (dynamic or kinematic), the two are not on the same body, and their objects'
//     layers are not an ignored pair. It is a trigger pair if either is a trigger;
//     otherwise a contact, which needs a dynamic body on one side.
//   - Trigger pairs overlap when the shapes intersect (merely touching is not
//     enough). Enter on the step they begin to, Stay on each later step, Exit on
//     the step they stop. A collider that is destroyed, disabled or deactivated
//     while overlapping gets no Exit, nor does its partner.
//   - Callbacks go, on each side, to the enabled components of active objects on
//     the collider's object and, if its body is on another (a parent), on the
//     body's object too; each side is told the other collider. Events run in a
//     fixed order: by pair, pairs ordered by their colliders' creation, the
//     earlier-created collider's side first. A pair's callbacks all run even if an
//     earlier one destroyed something (destruction waits for the end of the frame):
//     a component or object destroyed by a callback of this step still hears the
//     rest of the step's Enter, Stay and OnCollisionEnter. What was destroyed or
//     disabled before the step's callbacks began hears nothing.
//   - A contact stays begun while the shapes remain within kContactSlop of each
//     other, so a body resting or sliding on another gets one OnCollisionEnter.
class PhysicsWorld {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kContactSlop = 1e-3f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The last one constructed (and not yet destroyed).
    static PhysicsWorld& Current();
    static PhysicsWorld* CurrentOrNull();

    Vec3 gravity{0, -9.81f, 0};

    // One physics step of dt game seconds, after the step's FixedUpdate:
    // integration, contacts, then trigger and collision callbacks.
    void Step(float dt);

    // The nearest collider along the ray within maxDistance, on the layers in
    // layerMask (by default every layer but kIgnoreRaycastLayer). Triggers are hit
    // too; disabled colliders and inactive objects are not, nor is a collider the
    // ray starts inside. The direction need not be unit length: distances are in
    // world units. A miss returns false and resets hit (its point reads (0, 0, 0)).
    //
    // Where it looks for them:
    //   - colliders on a body (dynamic, kinematic or disabled) where the last step
    //     placed them, through a grid of their bounds built at the first ray cast
    //     after the step; those that joined since the step, or were inactive at it,
    //     where their transforms put them now;
    //   - static colliders (no body) through a grid kept until a collider or body
    //     joins or a step finds a static moved (or given or stripped of a body):
    //     a static moved by its transform is seen where it went from the next step.
    //   Enabled, active and layer are read at the cast.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY,
                 uint32_t layerMask = kDefaultRaycastLayers) const;

    // Layers 0..31; an ignored pair (a layer with itself too) neither collides nor triggers.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

private:
    friend class Collider;
    friend class Rigidbody;
    void Add(Collider& c);
    void Add(Rigidbody& b);

    // A collider as placed for this step.
    struct Proxy {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;      // its attached body if simulated this step
        Rigidbody* attached = nullptr;  // its attached body, simulated or not
        ColliderShape shape;
        Vec3 min, max;        // world bounds widened by kContactSlop
        uint32_t serial = 0;  // creation order
        int nextOfBody = -1;  // the next proxy moved by the same body
        int layer = 0;
        bool trigger = false;
    };
    struct Candidate {
        uint64_t key;  // the two serials, lower first
        int a, b;      // proxies, a the lower serial
        bool trigger;
    };
    // An overlapping trigger pair; raw pointers are good for the step it was found in.
    struct TriggerPair {
        uint64_t key;
        Ref<Collider> a, b;
        Collider* rawA;
        Collider* rawB;
        Rigidbody* attachedA;
        Rigidbody* attachedB;
    };
    struct NewContact {
        Collider* a;
        Collider* b;
        Rigidbody* bodyA;  // simulated this step, else null
        Rigidbody* bodyB;
        Rigidbody* attachedA;  // simulated or not
        Rigidbody* attachedB;
        Vec3 point, normal, relativeVelocity;  // normal from a to b; velocity of b minus a
    };

    // A registered collider with the world matrix of its object as last computed,
    // and the placements it was computed from: the object's, then each ancestor's.
    // While every one of them still reads the same the matrix is still right, so
    // the physics step and each ray cast rebuild only the matrices of what moved.
    struct Placement {
        const Object* object;  // compared, never followed
        Vec3 position, euler, scale;
    };
    struct ColliderEntry {
        Ref<Collider> collider;
        std::vector<Placement> chain;  // empty: no matrix yet
        ColliderShape::Frame world;
        uint32_t order = 0;      // of joining: an equally near ray hit goes to the earlier
        uint32_t revision = 0;   // counts the times world was computed
        int proxy = -1;          // its proxy in the last step, -1 none
        bool inStatics = false;  // among the static ray targets as last filed
        // The attached body as last looked up: good while no body has joined since
        // (bodiesJoined), the chain's objects are the same and the body, if any, lives.
        Ref<Rigidbody> attached;
        bool hasBody = false;
        bool attachedKnown = false;
        uint32_t bodiesJoined = 0;
    };
    static Rigidbody* AttachedBody(ColliderEntry& e, const Collider& c, uint32_t bodiesJoined);
    // A collider as a ray cast finds it: placed, with its attached body.
    struct RayTarget {
        Handle collider;  // no longer resolving: destroyed
        Ref<Rigidbody> body;
        ColliderShape shape;
        uint32_t order;
    };
    static const ColliderShape::Frame& WorldFrame(ColliderEntry& e, const Collider& c);

    struct PushedSide;
    void Integrate(float dt);
    static void SetInertia(Rigidbody& b, const ColliderShape* shape);
    static void Turn(Rigidbody& b, const Vec3& torque, float dt);
    void BuildProxies();
    void FindCandidates();
    void ResolveContacts();
    void FindTriggerOverlaps();
    void NoteGoneListeners();
    void DeliverTriggers();
    void DeliverContacts();
    void MoveBody(Rigidbody& body, const Vec3& offset);
    bool Ignored(int a, int b) const { return (ignore_[a] >> b) & 1u; }
    void FileStatics() const;
    void FileMoving() const;
    static void TargetOf(ColliderEntry& e, Collider& c, RayTarget& t);

    mutable std::vector<ColliderEntry> colliders_;  // ray casts refresh the matrices
    std::vector<Ref<Rigidbody>> bodies_;
    uint32_t ignore_[32] = {};

    // Per step, kept to reuse their storage.
    std::vector<Rigidbody*> simulated_;
    std::vector<int> firstProxyOfBody_;
    std::vector<Proxy> proxies_;
    std::vector<int> sweepOrder_;
    std::vector<size_t> nextMoving_;  // per place in sweepOrder_: the next with a body there or after
    std::vector<Candidate> candidates_;
    std::vector<TriggerPair> triggers_, nextTriggers_;
    std::vector<uint64_t> contacts_, nextContacts_;
    std::vector<NewContact> newContacts_;
    std::vector<const Component*> gone_;  // destroyed before this step's callbacks, sorted
    bool stepping_ = false;

    // Ray casts.
    mutable std::vector<RayTarget> staticTargets_, movingTargets_;
    mutable ShapeGrid staticGrid_, movingGrid_;
    mutable std::vector<ShapeGrid::Box> filing_;  // kept to reuse its storage
    mutable bool staticsStale_ = true, movingStale_ = true;
    size_t joinedFrom_ = 0;  // colliders_ from here joined since the last step
    uint32_t joined_ = 0;    // colliders that ever joined
    uint32_t bodiesJoined_ = 0;
    PhysicsWorld* previous_ = nullptr;
};

}  // namespace ravel
