#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace ravel {

class Component;
class Graphic;
class Image;
class MeshRenderer;
class Object;

// Every running tween of one world, updated once a frame after the components
// (Engine::Frame calls Update with the frame's scaled game time).
//
// A tween belongs to an object and dies silently with it. It waits out its delay,
// then reads its start value (a number or colour tween starts from its explicit
// `from`) and moves towards the target; the update on which the delay runs out does
// not advance it, and the last update lands exactly on the target.
//
// Storage is a pool of fixed capacity reserved at construction, chained in creation
// order (the update order, so of two tweens on one value the newer one wins). Going
// over the capacity logs an error and makes no tween: the handle reads as empty.
// A callback given an owner component is skipped once that owner is destroyed.
// Callbacks may make, cancel and destroy anything, their own tween included; a tween
// cancelled during an update does not run again, and one made during an update
// first runs in the next.
//
// The last manager constructed (and still alive) is the current one.
class TweenManager {
public:
    explicit TweenManager(int capacity = 5000);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Current();
    static TweenManager* CurrentOrNull();

    // Advances every tween by dt game seconds.
    void Update(float dt);

    // ---- making tweens (local values of the object's transform)
    TweenHandle MoveLocal(Object& o, const Vec3& to, float seconds);
    // One axis of the local position; the other two stay free for others to change.
    TweenHandle MoveLocalX(Object& o, float to, float seconds);
    TweenHandle MoveLocalY(Object& o, float to, float seconds);
    TweenHandle MoveLocalZ(Object& o, float to, float seconds);
    // Euler angles in degrees. Each axis turns the short way from localEulerAngles()
    // (as read when the tween starts) to the nearest of the target and its multiples
    // of 360 away: from (0, 350, 0) to (0, 10, 0) turns 20 degrees forward through 0,
    // never through 180. Exactly half a turn apart, the angle increases. The last
    // update lands on the target as given (read back wrapped into 0..360).
    TweenHandle RotateLocal(Object& o, const Vec3& toDegrees, float seconds);
    TweenHandle Scale(Object& o, const Vec3& to, float seconds);
    // Number and colour tweens: onUpdate gets the value every update; the object only
    // owns the tween (cancelling and destruction).
    TweenHandle Value(Object& o, float from, float to, float seconds, std::function<void(float)> onUpdate);
    TweenHandle Value(Object& o, const Color& from, const Color& to, float seconds,
                      std::function<void(Color)> onUpdate);

    // ---- tweens of a component's look, from its value when the tween starts; they
    // belong to the component's object (cancelling and destruction) and end silently
    // if the component is destroyed alone.
    // A graphic's colour, all four channels (Image and Text are graphics).
    TweenHandle Colour(Graphic& g, const Color& to, float seconds);
    // A graphic's alpha alone.
    TweenHandle Alpha(Graphic& g, float to, float seconds);
    // An image's fill amount, towards to clamped into 0..1 (from its clamped amount).
    TweenHandle Fill(Image& image, float to, float seconds);
    // The colour and the emission colour of a renderer's material, as material()
    // gives it on each update (nothing while it has none).
    TweenHandle Colour(MeshRenderer& r, const Color& to, float seconds);
    TweenHandle Emission(MeshRenderer& r, const Color& to, float seconds);

    // Removes every tween of the object silently (no completion callbacks).
    void Cancel(const Object& o);
    bool IsTweening(const Object& o) const;

    int count() const { return count_; }
    int capacity() const { return static_cast<int>(pool_.size()); }

private:
    friend class TweenHandle;

    // Number and Colour are value tweens; from GraphicColour on, a tween changes a component.
    enum class Kind : uint8_t {
        Move,
        MoveX,
        MoveY,
        MoveZ,
        Rotate,
        Scale,
        Number,
        Colour,
        GraphicColour,
        GraphicAlpha,
        ImageFill,
        MaterialColour,
        MaterialEmission
    };
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Tween {
        uint64_t serial = 0;  // 0: a free slot
        Ref<Object> target;
        Ref<Component> component;             // what a component tween changes (on target)
        uint32_t prev = kNone, next = kNone;  // the live chain, or (next) the free list
        Kind kind = Kind::Move;
        Ease ease = Ease::Linear;
        bool pingPong = false;
        bool started = false;
        int legs = 1;  // legs to play (a ping-pong loop is two); 0: without end
        int legsDone = 0;
        float delay = 0;
        float duration = 0;
        float elapsed = 0;  // in the current leg
        float from[4] = {};
        float to[4] = {};
        std::function<void()> onComplete;
        std::function<void(float)> onUpdate;
        std::function<void(Color)> onUpdateColour;
        // The components the callbacks belong to; never set: they belong to nobody.
        Ref<Component> completeOwner, updateOwner;
    };

    // A tween of o towards `to` (its first values; the rest are 0).
    TweenHandle Make(Object& o, Kind kind, float seconds, std::initializer_list<float> to);
    // A tween of component c, belonging to c's object.
    TweenHandle MakeOn(Component& c, Kind kind, float seconds, std::initializer_list<float> to);
    Tween* Find(uint32_t slot, uint64_t serial);
    const Tween* Find(uint32_t slot, uint64_t serial) const;
    void Release(uint32_t slot);
    void Advance(uint32_t slot, float dt);
    static void ReadStart(Tween& t, Object& o);
    // Sets the value at fraction of the way, or exactly at `exact` when a leg ends,
    // and runs the update callback.
    void Apply(uint32_t slot, Object& o, float fraction, const float* exact);
    template <class Arg>
    void CallUpdate(uint32_t slot, std::function<void(Arg)> Tween::*member, Arg value);
    // The tween a handle names, if its manager still lives and the tween is the same.
    static Tween* Resolve(TweenManager* m, uint32_t slot, uint64_t serial);

    std::vector<Tween> pool_;
    uint32_t freeHead_ = kNone;
    uint32_t head_ = kNone, tail_ = kNone;
    // The next tween the running update will visit; Release moves it on when it
    // removes that tween.
    uint32_t visitNext_ = kNone;
    int count_ = 0;
};

}  // namespace ravel
