#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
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
    if (t.object().parent())
        t.SetPosition(world);
    else
        t.SetLocalPosition(world);
}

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
// object, then its body's object if the body sits on a parent.
template <class Fn>
void ForEachObjectOf(Collider& self, Fn&& fn) {
    Object& own = self.object();
    fn(own);
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->object() != &own) fn(body->object());
}

template <class Fn>
void ForEachListenerOf(Collider& self, const std::vector<const Component*>& gone, Fn&& fn) {
    ForEachObjectOf(self, [&](Object& o) { ForEachListener(o, gone, fn); });
}

enum class TriggerEvent { Enter, Stay, Exit };

void NotifyTrigger(TriggerEvent e, Collider& a, Collider& b, const std::vector<const Component*>& gone) {
    auto tell = [e, &gone](Collider& self, Collider& other) {
        ForEachListenerOf(self, gone, [&](Component& c) {
            switch (e) {
                case TriggerEvent::Enter: c.OnTriggerEnter(other); break;
                case TriggerEvent::Stay: c.OnTriggerStay(other); break;
                case TriggerEvent::Exit: c.OnTriggerExit(other); break;
            }
        });
    };
    tell(a, b);
    tell(b, a);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : previous_(gCurrent) { gCurrent = this; }

PhysicsWorld::~PhysicsWorld() {
    if (gCurrent == this) gCurrent = previous_;
}

PhysicsWorld& PhysicsWorld::Current() {
    assert(gCurrent && "no PhysicsWorld exists");
    return *gCurrent;
}

PhysicsWorld* PhysicsWorld::CurrentOrNull() { return gCurrent; }

void PhysicsWorld::Add(Collider& c) { colliders_.push_back({&c, {}, {}}); }
void PhysicsWorld::Add(Rigidbody& b) { bodies_.emplace_back(&b); }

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

    e.chain.clear();
    for (o = &c.object(); o; o = o->parent()) {
        const Transform& t = o->transform();
        e.chain.push_back({o, t.localPosition(), t.localEulerAngles(), t.localScale()});
    }
    e.world = ColliderShape::Frame::Of(c.transform().localToWorldMatrix());
    return e.world;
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
    stepping_ = false;
}

void PhysicsWorld::Integrate(float dt) {
    simulated_.clear();
    for (const Ref<Rigidbody>& ref : bodies_) {
        Rigidbody& b = *ref;
        const Vec3 force = b.step_.force;
        b.step_.force = {};
        b.step_.slot = -1;
        if (!b.isActiveAndEnabled()) continue;
        b.step_.slot = static_cast<int>(simulated_.size());
        simulated_.push_back(&b);
        if (b.isKinematic) continue;
        Vec3 acceleration = force * InverseMass(b);
        if (b.useGravity) acceleration += gravity;
        b.velocity += acceleration * dt;
        Transform& t = b.transform();
        MoveTo(t, t.position() + b.velocity * dt);
    }
}

void PhysicsWorld::BuildProxies() {
    proxies_.clear();
    firstProxyOfBody_.assign(simulated_.size(), -1);
    const Vec3 slop{kContactSlop, kContactSlop, kContactSlop};
    for (ColliderEntry& e : colliders_) {
        Collider& c = *e.collider;
        if (!c.isActiveAndEnabled()) continue;
        Proxy p;
        p.collider = &c;
        p.shape = c.PlacedShape(WorldFrame(e, c));
        p.min = p.shape.Min() - slop;
        p.max = p.shape.Max() + slop;
        p.serial = c.handle().serial;
        p.layer = c.object().layer();
        p.trigger = c.isTrigger;
        if (Rigidbody* b = c.attachedRigidbody(); b && b->step_.slot >= 0 &&
                                                  static_cast<size_t>(b->step_.slot) < simulated_.size() &&
                                                  simulated_[b->step_.slot] == b) {
            p.body = b;
            p.nextOfBody = firstProxyOfBody_[b->step_.slot];
            firstProxyOfBody_[b->step_.slot] = static_cast<int>(proxies_.size());
        }
        proxies_.push_back(p);
    }
}

// Sort and sweep on x, then the pair rules; candidates come out in key order.
void PhysicsWorld::FindCandidates() {
    candidates_.clear();
    sweepOrder_.resize(proxies_.size());
    for (size_t i = 0; i < proxies_.size(); ++i) sweepOrder_[i] = static_cast<int>(i);
    std::sort(sweepOrder_.begin(), sweepOrder_.end(),
              [this](int a, int b) { return proxies_[a].min.x < proxies_[b].min.x; });

    for (size_t i = 0; i < sweepOrder_.size(); ++i) {
        const Proxy& p = proxies_[sweepOrder_[i]];
        for (size_t j = i + 1; j < sweepOrder_.size(); ++j) {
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
        const ColliderShape::Contact c = ColliderShape::Touch(pa.shape, pb.shape, kContactSlop);
        if (c.depth <= -kContactSlop) continue;

        nextContacts_.push_back(cand.key);
        if (!std::binary_search(contacts_.begin(), contacts_.end(), cand.key))
            newContacts_.push_back({pa.collider, pb.collider, pa.body, pb.body, c.point, c.normal,
                                    VelocityOf(pb.body) - VelocityOf(pa.body)});
        if (c.depth <= 0) continue;

        const Vec3& n = c.normal;  // from a to b
        Rigidbody* a = Dynamic(pa.body) ? pa.body : nullptr;
        Rigidbody* b = Dynamic(pb.body) ? pb.body : nullptr;
        if (a && b) {
            const float ia = InverseMass(*a), ib = InverseMass(*b);
            const float shareA = ia / (ia + ib);
            MoveBody(*a, n * (-c.depth * shareA));
            MoveBody(*b, n * (c.depth * (1 - shareA)));
            const float closing = Vec3::Dot(b->velocity - a->velocity, n);
            if (closing < 0) {
                const float impulse = -closing / (ia + ib);
                a->velocity -= n * (impulse * ia);
                b->velocity += n * (impulse * ib);
            }
        } else if (a) {
            MoveBody(*a, n * -c.depth);
            const float into = Vec3::Dot(a->velocity, n);
            if (into > 0) a->velocity -= n * into;
        } else {
            MoveBody(*b, n * c.depth);
            const float into = Vec3::Dot(b->velocity, n);
            if (into < 0) b->velocity -= n * into;
        }
    }
}

void PhysicsWorld::FindTriggerOverlaps() {
    nextTriggers_.clear();
    for (const Candidate& cand : candidates_) {
        if (!cand.trigger) continue;
        const Proxy& pa = proxies_[cand.a];
        const Proxy& pb = proxies_[cand.b];
        if (ColliderShape::Touch(pa.shape, pb.shape, 0).depth > 0)
            nextTriggers_.push_back({cand.key, pa.collider, pb.collider, pa.collider, pb.collider});
    }
}

// Every component of an object about to hear of a pair that was destroyed
// before the callbacks began (usually none).
void PhysicsWorld::NoteGoneListeners() {
    gone_.clear();
    auto note = [this](Collider& side) {
        ForEachObjectOf(side, [this](Object& o) {
            for (const auto& c : o.components())
                if (!c->alive()) gone_.push_back(c.get());
        });
    };
    for (const TriggerPair& p : triggers_)  // the pairs that may end this step
        if (p.a && p.b) {
            note(*p.a);
            note(*p.b);
        }
    for (const TriggerPair& p : nextTriggers_) {
        note(*p.rawA);
        note(*p.rawB);
    }
    for (const NewContact& k : newContacts_) {
        note(*k.a);
        note(*k.b);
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
                NotifyTrigger(TriggerEvent::Exit, *a, *b, gone_);
            ++i;
        } else if (i == triggers_.size() || nextTriggers_[j].key < triggers_[i].key) {
            NotifyTrigger(TriggerEvent::Enter, *nextTriggers_[j].rawA, *nextTriggers_[j].rawB, gone_);
            ++j;
        } else {
            NotifyTrigger(TriggerEvent::Stay, *nextTriggers_[j].rawA, *nextTriggers_[j].rawB, gone_);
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
        ForEachListenerOf(*k.a, gone_, [&](Component& c) { c.OnCollisionEnter(toA); });
        ForEachListenerOf(*k.b, gone_, [&](Component& c) { c.OnCollisionEnter(toB); });
    }
}

// ---------------------------------------------------------------- ray casts

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) const {
    hit = RaycastHit{};
    Ray unit;
    unit.origin = ray.origin;
    unit.direction = ray.direction.Normalized();
    if (unit.direction == Vec3{}) return false;

    Collider* nearest = nullptr;
    float best = maxDistance;
    Vec3 bestNormal;
    for (ColliderEntry& e : colliders_) {
        Collider* c = e.collider.get();
        if (!c || !c->isActiveAndEnabled() || !((layerMask >> c->object().layer()) & 1u)) continue;
        float distance;
        Vec3 normal;
        if (!c->PlacedShape(WorldFrame(e, *c)).Raycast(unit, distance, normal)) continue;
        // Equal distances: the earlier-created collider wins, as the list is in that order.
        if (nearest ? distance < best : distance <= best) {
            nearest = c;
            best = distance;
            bestNormal = normal;
        }
    }
    if (!nearest) return false;
    hit.collider = nearest;
    hit.rigidbody = nearest->attachedRigidbody();
    hit.object = &nearest->object();
    hit.point = unit.GetPoint(best);
    hit.normal = bestNormal;
    hit.distance = best;
    return true;
}

}  // namespace ravel
