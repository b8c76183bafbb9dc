#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace ravel {

namespace {

PhysicsWorld* gCurrent = nullptr;
constexpr float kMinMass = 1e-6f;

uint64_t PairKey(uint32_t lo, uint32_t hi) { return (static_cast<uint64_t>(lo) << 32) | hi; }

// Moves an object to a world position; a root object's local position is its
// world position, which spares the parent's inverse.
void MoveTo(Transform& t, const Vec3& world) {
    if (t.object().parent()) t.SetPosition(world);
    else t.SetLocalPosition(world);
}

constexpr float kRestingSpin = 1e-3f;  // radians per second; slower spins stop
// Corners of a box within this of another shape press on it: a crate rocking
// within 1 cm of lying flat lies flat.
constexpr float kPressSlop = 0.01f;

bool Dynamic(const Rigidbody* b) { return b && !b->isKinematic; }
float InverseMass(const Rigidbody& b) { return 1.0f / std::max(b.mass, kMinMass); }
Vec3 VelocityOf(const Rigidbody* b) { return b ? b->velocity : Vec3{}; }

// Calls fn on every enabled component of an active object; components added by a
// callback are reached too. A component destroyed by an earlier callback of the
// step is still reached (its destruction waits for the end of the frame); one in
// gone, destroyed before the step's callbacks began, is not.
template <class Fn>
void ForEachListener(Object& o, const std::vector<const Component*>& gone, Fn&& fn) {
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (!c->enabled() || !o.activeInHierarchy()) continue;
        if (!c->alive() && std::binary_search(gone.begin(), gone.end(), c)) continue;
        fn(*c);
    }
}

// The objects that hear of one side of a contact or trigger: the collider's
// object, then its attached body's object if the body sits on a parent.
template <class Fn>
void ForEachObjectOf(Collider& self, Rigidbody* attached, Fn&& fn) {
    Object& own = self.object();
    fn(own);
    if (attached && &attached->object() != &own) fn(attached->object());
}

template <class Fn>
void ForEachListenerOf(Collider& self, Rigidbody* attached, const std::vector<const Component*>& gone, Fn&& fn) {
    ForEachObjectOf(self, attached, [&](Object& o) { ForEachListener(o, gone, fn); });
}

enum class TriggerEvent { Enter, Stay, Exit };

// Both sides of a trigger pair, each with its attached body (null: none).
void NotifyTrigger(TriggerEvent e, Collider& a, Rigidbody* attachedA, Collider& b, Rigidbody* attachedB,
                   const std::vector<const Component*>& gone) {
    auto tell = [e, &gone](Collider& self, Rigidbody* attached, Collider& other) {
        ForEachListenerOf(self, attached, gone, [&](Component& c) {
            switch (e) {
                case TriggerEvent::Enter:
                    c.OnTriggerEnter(other);
                    break;
                case TriggerEvent::Stay:
                    c.OnTriggerStay(other);
                    break;
                case TriggerEvent::Exit:
                    c.OnTriggerExit(other);
                    break;
            }
        });
    };
    tell(a, attachedA, b);
    tell(b, attachedB, a);
}

// Makes the rotation's columns unit and square to each other again.
void Orthonormalize(Mat4& r) {
    const Vec3 x = Vec3{r.at(0, 0), r.at(1, 0), r.at(2, 0)}.Normalized();
    Vec3 y{r.at(0, 1), r.at(1, 1), r.at(2, 1)};
    y = (y - x * Vec3::Dot(x, y)).Normalized();
    const Vec3 z = Vec3::Cross(x, y);
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) = x[row];
        r.at(row, 1) = y[row];
        r.at(row, 2) = z[row];
    }
}

}  // namespace

// One dynamic side of a contact, as a push along the contact's normal moves it.
struct PhysicsWorld::PushedSide {
    Rigidbody* body = nullptr;
    float inverseMass = 0;
    Vec3 arm;   // from its centre of mass to where the contact pushes
    Vec3 spin;  // the change of angular velocity per unit of impulse along the normal
    PushedSide(Rigidbody* b, const Vec3& pressure, const Vec3& normal, bool turns) : body(b) {
        if (!b) return;
        inverseMass = InverseMass(*b);
        if (!turns) return;
        arm = pressure - b->step_.centre;
        spin = b->step_.InverseInertia(Vec3::Cross(arm, normal));
    }
    Vec3 PointVelocity() const { return body ? body->velocity + Vec3::Cross(body->angularVelocity, arm) : Vec3{}; }
    // The speed along the normal that a unit impulse gives the point.
    float Give(const Vec3& n) const { return body ? inverseMass + Vec3::Dot(n, Vec3::Cross(spin, arm)) : 0; }
    void Take(const Vec3& n, float impulse) {
        if (!body) return;
        body->velocity += n * (impulse * inverseMass);
        body->angularVelocity += spin * impulse;
    }
};

PhysicsWorld::PhysicsWorld() : previous_(gCurrent) { gCurrent = this; }

PhysicsWorld::~PhysicsWorld() {
    if (gCurrent == this) gCurrent = previous_;
}

PhysicsWorld& PhysicsWorld::Current() {
    assert(gCurrent && "no PhysicsWorld exists");
    return *gCurrent;
}

PhysicsWorld* PhysicsWorld::CurrentOrNull() { return gCurrent; }

void PhysicsWorld::Add(Collider& c) {
    ColliderEntry e;
    e.collider = &c;
    e.order = joined_++;
    colliders_.push_back(std::move(e));
    staticsStale_ = true;
}

void PhysicsWorld::Add(Rigidbody& b) {
    bodies_.emplace_back(&b);
    ++bodiesJoined_;
    staticsStale_ = true;  // a static collider may be this body's now
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layers must be 0..31, got " + std::to_string(a) + " and " +
                   std::to_string(b));
        return;
    }
    if (ignore) {
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return Ignored(a, b);
}

const ColliderShape::Frame& PhysicsWorld::WorldFrame(ColliderEntry& e, const Collider& c) {
    const Object* o = &c.object();
    size_t level = 0;
    for (; o && level < e.chain.size(); o = o->parent(), ++level) {
        const Placement& p = e.chain[level];
        const Transform& t = o->transform();
        if (p.object != o || !(p.position == t.localPosition()) || !(p.euler == t.localEulerAngles()) ||
            !(p.scale == t.localScale()))
            break;
    }
    if (!o && level == e.chain.size() && level > 0) return e.world;

    // Moved, or moved in the hierarchy: then the attached body may differ too.
    level = 0;
    for (o = &c.object(); o; o = o->parent(), ++level) {
        const Transform& t = o->transform();
        if (level < e.chain.size()) {
            if (e.chain[level].object != o) e.attachedKnown = false;
            e.chain[level] = {o, t.localPosition(), t.localEulerAngles(), t.localScale()};
        } else {
            e.attachedKnown = false;
            e.chain.push_back({o, t.localPosition(), t.localEulerAngles(), t.localScale()});
        }
    }
    if (level != e.chain.size()) {
        e.attachedKnown = false;
        e.chain.resize(level);
    }
    e.world = ColliderShape::Frame::Of(c.transform().localToWorldMatrix());
    ++e.revision;
    return e.world;
}

// The collider's attached body; call it right after WorldFrame, which notices a
// change of parents.
Rigidbody* PhysicsWorld::AttachedBody(ColliderEntry& e, const Collider& c, uint32_t bodiesJoined) {
    if (e.attachedKnown && e.bodiesJoined == bodiesJoined) {
        if (!e.hasBody) return nullptr;
        if (Rigidbody* b = e.attached.get()) return b;
    }
    Rigidbody* b = c.attachedRigidbody();
    e.attached = b;
    e.hasBody = b != nullptr;
    e.attachedKnown = true;
    e.bodiesJoined = bodiesJoined;
    return b;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::Step(float dt) {
    if (stepping_) {
        Log::Error("PhysicsWorld::Step called from inside a physics callback");
        return;
    }
    stepping_ = true;
    std::erase_if(colliders_, [](const ColliderEntry& e) { return !e.collider; });
    std::erase_if(bodies_, [](const Ref<Rigidbody>& b) { return !b; });

    Integrate(dt);
    BuildProxies();
    FindCandidates();
    ResolveContacts();
    FindTriggerOverlaps();
    NoteGoneListeners();
    DeliverTriggers();
    DeliverContacts();
    movingStale_ = true;
    joinedFrom_ = colliders_.size();
    stepping_ = false;
}

void PhysicsWorld::Integrate(float dt) {
    simulated_.clear();
    for (const Ref<Rigidbody>& ref : bodies_) {
        Rigidbody& b = *ref;
        const Vec3 force = b.step_.force, torque = b.step_.torque;
        b.step_.force = b.step_.torque = {};
        b.step_.slot = -1;
        if (!b.isActiveAndEnabled()) continue;
        b.step_.slot = static_cast<int>(simulated_.size());
        simulated_.push_back(&b);
        if (b.isKinematic) continue;
        Vec3 acceleration = force * InverseMass(b);
        if (b.useGravity) acceleration += gravity;
        b.velocity += acceleration * dt;
        Transform& t = b.transform();
        b.step_.centre = t.position() + b.velocity * dt;
        MoveTo(t, b.step_.centre);
        if (!b.freezeRotation) Turn(b, torque, dt);
    }
}

// The body's inertia for this step, from the shape of its first collider (null: none).
void PhysicsWorld::SetInertia(Rigidbody& b, const ColliderShape* shape) {
    Rigidbody::StepState& s = b.step_;
    const float m = 1.0f / InverseMass(b);
    const float least = m * 1e-4f;  // a flat or empty shape still turns finitely
    s.inertiaAxes[0] = Vec3::Right();
    s.inertiaAxes[1] = Vec3::Up();
    s.inertiaAxes[2] = Vec3::Forward();
    if (!shape || shape->kind == ColliderShape::Kind::Sphere) {
        const float r = shape ? shape->radius : 0.5f;
        const float inverse = 1.0f / std::max(0.4f * m * r * r, least);
        s.inverseMoments = {inverse, inverse, inverse};
        return;
    }
    for (int k = 0; k < 3; ++k) {
        const float h1 = shape->half[(k + 1) % 3], h2 = shape->half[(k + 2) % 3];
        s.inertiaAxes[k] = shape->axes[k];
        s.inverseMoments[k] = 1.0f / std::max(m / 3 * (h1 * h1 + h2 * h2), least);
    }
}

// Torque, drag, then the turn of one step, about world axes.
void PhysicsWorld::Turn(Rigidbody& b, const Vec3& torque, float dt) {
    Rigidbody::StepState& s = b.step_;
    Vec3& w = b.angularVelocity;
    if (!(torque == Vec3{})) {
        // Last step's inertia; a body new to the physics has none yet.
        if (!s.inertiaKnown) {
            const Collider* first = nullptr;
            for (Collider* c : b.object().GetComponentsInChildren<Collider>())
                if (c->isActiveAndEnabled() && c->attachedRigidbody() == &b &&
                    (!first || c->handle().serial < first->handle().serial))
                    first = c;
            const ColliderShape shape = first ? first->WorldShape() : ColliderShape{};
            SetInertia(b, first ? &shape : nullptr);
        }
        w += s.InverseInertia(torque) * dt;
    }
    w *= std::max(0.0f, 1 - b.angularDrag * dt);
    const float speed = w.Length();
    if (speed < kRestingSpin) {
        w = {};
        return;
    }
    Transform& t = b.transform();
    const bool root = !t.object().parent();
    const Vec3 euler = root ? t.localEulerAngles() : t.eulerAngles();
    if (!s.turned || !(euler == s.writtenEuler)) s.rotation = Mat4::RotationEuler(euler);
    s.rotation = Mat4::RotationAxisAngle(w / speed, speed * dt * (180.0f / std::numbers::pi_v<float>)) * s.rotation;
    Orthonormalize(s.rotation);
    const Vec3 turned = EulerFromRotation(s.rotation);
    if (root) t.SetLocalEulerAngles(turned);
    else t.SetEulerAngles(turned);
    s.writtenEuler = root ? t.localEulerAngles() : t.eulerAngles();
    s.turned = true;
}

void PhysicsWorld::BuildProxies() {
    proxies_.clear();
    firstProxyOfBody_.assign(simulated_.size(), -1);
    const Vec3 slop{kContactSlop, kContactSlop, kContactSlop};
    for (ColliderEntry& e : colliders_) {
        Collider& c = *e.collider;
        e.proxy = -1;
        if (!c.isActiveAndEnabled()) continue;
        e.proxy = static_cast<int>(proxies_.size());
        Proxy p;
        p.collider = &c;
        const uint32_t revision = e.revision;
        p.shape = c.PlacedShape(WorldFrame(e, c));
        const Vec3 reach = p.shape.Extent() + slop;
        p.min = p.shape.centre - reach;
        p.max = p.shape.centre + reach;
        p.serial = c.handle().serial;
        p.layer = c.object().layer();
        p.trigger = c.isTrigger;
        p.attached = AttachedBody(e, c, bodiesJoined_);
        // A static that moved, or a collider that gained or lost its body: the
        // static ray targets are filed again.
        if (p.attached ? e.inStatics : (!e.inStatics || e.revision != revision)) staticsStale_ = true;
        if (Rigidbody* b = p.attached; b && b->step_.slot >= 0 &&
                                       static_cast<size_t>(b->step_.slot) < simulated_.size() &&
                                       simulated_[b->step_.slot] == b) {
            p.body = b;
            if (firstProxyOfBody_[b->step_.slot] < 0 && Dynamic(b)) SetInertia(*b, &p.shape);
            p.nextOfBody = firstProxyOfBody_[b->step_.slot];
            firstProxyOfBody_[b->step_.slot] = static_cast<int>(proxies_.size());
        }
        proxies_.push_back(p);
    }
    for (size_t i = 0; i < simulated_.size(); ++i) {
        Rigidbody& b = *simulated_[i];
        if (firstProxyOfBody_[i] < 0 && Dynamic(&b)) SetInertia(b, nullptr);
        b.step_.inertiaKnown = Dynamic(&b);
    }
}

// Sort and sweep on x, then the pair rules; candidates come out in key order.
void PhysicsWorld::FindCandidates() {
    candidates_.clear();
    // Last step's order is nearly right while the same proxies come back, as they
    // mostly do: an insertion sort puts it right at little cost.
    if (sweepOrder_.size() != proxies_.size()) {
        sweepOrder_.resize(proxies_.size());
        for (size_t i = 0; i < proxies_.size(); ++i) sweepOrder_[i] = static_cast<int>(i);
    }
    for (size_t i = 1; i < sweepOrder_.size(); ++i) {
        const int moving = sweepOrder_[i];
        const float x = proxies_[moving].min.x;
        size_t j = i;
        for (; j > 0 && proxies_[sweepOrder_[j - 1]].min.x > x; --j) sweepOrder_[j] = sweepOrder_[j - 1];
        sweepOrder_[j] = moving;
    }

    // A static proxy pairs only with moving ones: it skips from one to the next.
    const size_t n = sweepOrder_.size();
    nextMoving_.resize(n + 1);
    nextMoving_[n] = n;
    for (size_t i = n; i-- > 0;) nextMoving_[i] = proxies_[sweepOrder_[i]].body ? i : nextMoving_[i + 1];
    for (size_t i = 0; i < n; ++i) {
        const Proxy& p = proxies_[sweepOrder_[i]];
        const bool moving = p.body != nullptr;
        for (size_t j = moving ? i + 1 : nextMoving_[i + 1]; j < n; j = moving ? j + 1 : nextMoving_[j + 1]) {
            const Proxy& q = proxies_[sweepOrder_[j]];
            if (q.min.x > p.max.x) break;
            if (q.min.y > p.max.y || p.min.y > q.max.y || q.min.z > p.max.z || p.min.z > q.max.z) continue;
            if (p.body == q.body) continue;  // the same body, or static against static
            if (Ignored(p.layer, q.layer)) continue;
            const bool trigger = p.trigger || q.trigger;
            if (!trigger && !Dynamic(p.body) && !Dynamic(q.body)) continue;
            int a = sweepOrder_[i], b = sweepOrder_[j];
            if (proxies_[a].serial > proxies_[b].serial) std::swap(a, b);
            candidates_.push_back({PairKey(proxies_[a].serial, proxies_[b].serial), a, b, trigger});
        }
    }
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& x, const Candidate& y) { return x.key < y.key; });
}

void PhysicsWorld::MoveBody(Rigidbody& body, const Vec3& offset) {
    Transform& t = body.transform();
    MoveTo(t, t.position() + offset);
    body.step_.centre += offset;
    for (int i = firstProxyOfBody_[body.step_.slot]; i >= 0; i = proxies_[i].nextOfBody)
        proxies_[i].shape.Translate(offset);
}

// Pairs are settled one after another in key order, each against the shapes as
// the earlier ones left them.
void PhysicsWorld::ResolveContacts() {
    nextContacts_.clear();
    newContacts_.clear();
    for (const Candidate& cand : candidates_) {
        if (cand.trigger) continue;
        Proxy& pa = proxies_[cand.a];
        Proxy& pb = proxies_[cand.b];
        // The point only for a contact that begins (it is reported) or is
        // worked out again below if the shapes press where no corner is.
        const bool begins = !std::binary_search(contacts_.begin(), contacts_.end(), cand.key);
        const ColliderShape::Contact c = ColliderShape::Touch(pa.shape, pb.shape, kContactSlop, begins);
        if (c.depth <= -kContactSlop) continue;

        nextContacts_.push_back(cand.key);
        if (begins)
            newContacts_.push_back({pa.collider, pb.collider, pa.body, pb.body, pa.attached, pb.attached, c.point,
                                    c.normal, VelocityOf(pb.body) - VelocityOf(pa.body)});
        if (c.depth <= 0) continue;

        const Vec3& n = c.normal;  // from a to b
        Rigidbody* a = Dynamic(pa.body) ? pa.body : nullptr;
        Rigidbody* b = Dynamic(pb.body) ? pb.body : nullptr;
        if (a && b) {
            const float ia = InverseMass(*a), ib = InverseMass(*b);
            const float shareA = ia / (ia + ib);
            MoveBody(*a, n * (-c.depth * shareA));
            MoveBody(*b, n * (c.depth * (1 - shareA)));
        } else if (a) {
            MoveBody(*a, n * -c.depth);
        } else {
            MoveBody(*b, n * c.depth);
        }

        // The impulse along the normal that stops the shapes meeting where they
        // press (no bounce, no friction). A face pressed flat on a face also stops
        // the rocking across it: the landing of a tipped crate is dead.
        const bool turnA = a && !a->freezeRotation, turnB = b && !b->freezeRotation;
        Vec3 pressure;
        int corners = 0;
        if (turnA || turnB) {
            corners = ColliderShape::CentreOfPressure(pa.shape, pb.shape, c, kPressSlop, pressure);
            const bool boxes = pa.shape.kind == ColliderShape::Kind::Box && pb.shape.kind == ColliderShape::Kind::Box;
            if (corners == 0 && !begins && boxes) pressure = ColliderShape::Touch(pa.shape, pb.shape).point;
        }
        PushedSide sa(a, pressure, n, turnA), sb(b, pressure, n, turnB);
        const float closing = Vec3::Dot(sb.PointVelocity() - sa.PointVelocity(), n);
        if (closing < 0) {
            const float impulse = -closing / (sa.Give(n) + sb.Give(n));
            sa.Take(n, -impulse);
            sb.Take(n, impulse);
        }
        if (corners >= 3)
            for (Rigidbody* r : {turnA ? a : nullptr, turnB ? b : nullptr})
                if (r) r->angularVelocity = n * Vec3::Dot(r->angularVelocity, n);
    }
}

void PhysicsWorld::FindTriggerOverlaps() {
    nextTriggers_.clear();
    for (const Candidate& cand : candidates_) {
        if (!cand.trigger) continue;
        const Proxy& pa = proxies_[cand.a];
        const Proxy& pb = proxies_[cand.b];
        if (ColliderShape::Touch(pa.shape, pb.shape, 0, false).depth > 0)
            nextTriggers_.push_back(
                {cand.key, pa.collider, pb.collider, pa.collider, pb.collider, pa.attached, pb.attached});
    }
}

// Every component of an object about to hear of a pair that was destroyed
// before the callbacks began (usually none).
void PhysicsWorld::NoteGoneListeners() {
    gone_.clear();
    auto note = [this](Collider& side, Rigidbody* attached) {
        ForEachObjectOf(side, attached, [this](Object& o) {
            for (const auto& c : o.components())
                if (!c->alive()) gone_.push_back(c.get());
        });
    };
    const auto byKey = [](const TriggerPair& p, uint64_t key) { return p.key < key; };
    for (const TriggerPair& p : triggers_) {  // the pairs that end this step
        const auto next = std::lower_bound(nextTriggers_.begin(), nextTriggers_.end(), p.key, byKey);
        if (p.a && p.b && (next == nextTriggers_.end() || next->key != p.key)) {
            note(*p.a, p.a->attachedRigidbody());
            note(*p.b, p.b->attachedRigidbody());
        }
    }
    for (const TriggerPair& p : nextTriggers_) {
        note(*p.rawA, p.attachedA);
        note(*p.rawB, p.attachedB);
    }
    for (const NewContact& k : newContacts_) {
        note(*k.a, k.attachedA);
        note(*k.b, k.attachedB);
    }
    std::sort(gone_.begin(), gone_.end());
}

// Last step's overlaps against this step's, both in key order: Exit, Enter or
// Stay for each pair as the walk meets it.
void PhysicsWorld::DeliverTriggers() {
    size_t i = 0, j = 0;
    while (i < triggers_.size() || j < nextTriggers_.size()) {
        if (j == nextTriggers_.size() || (i < triggers_.size() && triggers_[i].key < nextTriggers_[j].key)) {
            Collider* a = triggers_[i].a.get();
            Collider* b = triggers_[i].b.get();
            if (a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled())
                NotifyTrigger(TriggerEvent::Exit, *a, a->attachedRigidbody(), *b, b->attachedRigidbody(), gone_);
            ++i;
        } else if (i == triggers_.size() || nextTriggers_[j].key < triggers_[i].key) {
            const TriggerPair& p = nextTriggers_[j];
            NotifyTrigger(TriggerEvent::Enter, *p.rawA, p.attachedA, *p.rawB, p.attachedB, gone_);
            ++j;
        } else {
            const TriggerPair& p = nextTriggers_[j];
            NotifyTrigger(TriggerEvent::Stay, *p.rawA, p.attachedA, *p.rawB, p.attachedB, gone_);
            ++i;
            ++j;
        }
    }
    triggers_.swap(nextTriggers_);
}

void PhysicsWorld::DeliverContacts() {
    contacts_.swap(nextContacts_);
    for (const NewContact& k : newContacts_) {
        Collision toA{k.b, k.bodyB, &k.b->object(), k.point, -k.normal, k.relativeVelocity};
        Collision toB{k.a, k.bodyA, &k.a->object(), k.point, k.normal, -k.relativeVelocity};
        ForEachListenerOf(*k.a, k.attachedA, gone_, [&](Component& c) { c.OnCollisionEnter(toA); });
        ForEachListenerOf(*k.b, k.attachedB, gone_, [&](Component& c) { c.OnCollisionEnter(toB); });
    }
}

// ---------------------------------------------------------------- ray casts

// The collider placed as its transform puts it now.
void PhysicsWorld::TargetOf(ColliderEntry& e, Collider& c, RayTarget& t) {
    t.collider = c.handle();
    t.shape = c.PlacedShape(WorldFrame(e, c));
    t.order = e.order;
}

namespace {

ShapeGrid::Box BoundsOf(const ColliderShape& shape, int item) {
    const float slop = PhysicsWorld::kContactSlop;
    const Vec3 reach = shape.Extent() + Vec3{slop, slop, slop};
    return {shape.centre - reach, shape.centre + reach, item};
}

}  // namespace

void PhysicsWorld::FileStatics() const {
    staticTargets_.clear();
    std::vector<ShapeGrid::Box>& boxes = filing_;
    boxes.clear();
    for (ColliderEntry& e : colliders_) {
        Collider* c = e.collider.get();
        e.inStatics = false;
        if (!c) continue;
        WorldFrame(e, *c);  // first: it notices a move in the hierarchy
        e.inStatics = !AttachedBody(e, *c, bodiesJoined_);
        if (!e.inStatics) continue;
        RayTarget t;
        TargetOf(e, *c, t);
        boxes.push_back(BoundsOf(t.shape, static_cast<int>(staticTargets_.size())));
        staticTargets_.push_back(std::move(t));
    }
    staticGrid_.Build(boxes);
    staticsStale_ = false;
}

// The colliders on bodies as the last step left them (those not in it as they are now).
void PhysicsWorld::FileMoving() const {
    movingTargets_.clear();
    std::vector<ShapeGrid::Box>& boxes = filing_;
    boxes.clear();
    for (size_t i = 0; i < joinedFrom_ && i < colliders_.size(); ++i) {
        ColliderEntry& e = colliders_[i];
        Collider* c = e.collider.get();
        if (!c) continue;
        RayTarget t;
        if (e.proxy >= 0 && static_cast<size_t>(e.proxy) < proxies_.size() && proxies_[e.proxy].collider == c) {
            const Proxy& p = proxies_[e.proxy];
            if (!p.attached) continue;
            t.collider = c->handle();
            t.body = p.attached;
            t.shape = p.shape;
            t.order = e.order;
            // Its bounds afresh: contacts may have pushed it since they were found.
            boxes.push_back(BoundsOf(t.shape, static_cast<int>(movingTargets_.size())));
        } else {
            if (!c->isActiveAndEnabled()) continue;
            TargetOf(e, *c, t);
            Rigidbody* body = AttachedBody(e, *c, bodiesJoined_);
            if (!body) continue;
            t.body = body;
            boxes.push_back(BoundsOf(t.shape, static_cast<int>(movingTargets_.size())));
        }
        movingTargets_.push_back(std::move(t));
    }
    movingGrid_.Build(boxes);
    movingStale_ = false;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) const {
    hit = RaycastHit{};
    Ray unit;
    unit.origin = ray.origin;
    unit.direction = ray.direction.Normalized();
    if (unit.direction == Vec3{}) return false;
    if (staticsStale_) FileStatics();
    if (movingStale_) FileMoving();

    const RayTarget* nearest = nullptr;
    Collider* nearestCollider = nullptr;
    float best = maxDistance;
    Vec3 bestNormal;
    auto consider = [&](const RayTarget& t) {
        auto* c = static_cast<Collider*>(Handles::Resolve(t.collider));
        if (!c || !c->isActiveAndEnabled() || !((layerMask >> c->object().layer()) & 1u)) return;
        float distance;
        Vec3 normal;
        if (!t.shape.Raycast(unit, distance, normal)) return;
        // Equal distances: the collider that joined first wins.
        if (nearest ? distance < best || (distance == best && t.order < nearest->order) : distance <= best) {
            nearest = &t;
            nearestCollider = c;
            best = distance;
            bestNormal = normal;
        }
    };
    staticGrid_.Cast(unit, best, [&](int i, float) {
        consider(staticTargets_[i]);
        return best;
    });
    movingGrid_.Cast(unit, best, [&](int i, float) {
        consider(movingTargets_[i]);
        return best;
    });
    // Bodies' colliders that joined since the step, where they are now.
    RayTarget joined;
    for (size_t i = joinedFrom_; i < colliders_.size(); ++i) {
        ColliderEntry& e = colliders_[i];
        Collider* c = e.collider.get();
        if (!c || !c->isActiveAndEnabled() || !((layerMask >> c->object().layer()) & 1u)) continue;
        RayTarget t;
        TargetOf(e, *c, t);
        Rigidbody* body = AttachedBody(e, *c, bodiesJoined_);
        if (!body) continue;  // a static: filed with the others
        t.body = body;
        const RayTarget* before = nearest;
        consider(t);
        if (nearest != before) {
            joined = t;
            nearest = &joined;
        }
    }
    if (!nearest) return false;
    hit.collider = nearestCollider;
    hit.rigidbody = nearest->body.get();
    hit.object = &nearestCollider->object();
    hit.point = unit.GetPoint(best);
    hit.normal = bestNormal;
    hit.distance = best;
    return true;
}

}  // namespace ravel
