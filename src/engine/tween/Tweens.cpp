/*
 * Forwards static calls to whichever TweenManager is current at the time of the call. The making
 * functions go through OnCurrent, which gives an empty handle when there is no manager; the others
 * look the manager up themselves and then do nothing or answer false or 0. No state is kept here.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenManager.h"

namespace ravel {

namespace {
// What the current manager makes, or an empty handle without one.
template <class Make>
TweenHandle OnCurrent(const Make& make) {
    // Looked up anew on each call, so a newly constructed manager takes over at once, while
    // handles made earlier keep naming the manager that made them.
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? make(*m) : TweenHandle{};
}
}  // namespace

TweenHandle Tweens::MoveLocal(Object& o, const Vec3& to, float seconds) {
    return OnCurrent([&](TweenManager& m) { return m.MoveLocal(o, to, seconds); });
}

TweenHandle Tweens::MoveLocalX(Object& o, float to, float seconds) {
    return OnCurrent([&](TweenManager& m) { return m.MoveLocalX(o, to, seconds); });
}

TweenHandle Tweens::MoveLocalY(Object& o, float to, float seconds) {
    return OnCurrent([&](TweenManager& m) { return m.MoveLocalY(o, to, seconds); });
}

TweenHandle Tweens::MoveLocalZ(Object& o, float to, float seconds) {
    return OnCurrent([&](TweenManager& m) { return m.MoveLocalZ(o, to, seconds); });
}

TweenHandle Tweens::RotateLocal(Object& o, const Vec3& toDegrees, float seconds) {
    return OnCurrent([&](TweenManager& m) { return m.RotateLocal(o, toDegrees, seconds); });
}

TweenHandle Tweens::Scale(Object& o, const Vec3& to, float seconds) {
    return OnCurrent([&](TweenManager& m) { return m.Scale(o, to, seconds); });
}

TweenHandle Tweens::Value(Object& o, float from, float to, float seconds, std::function<void(float)> onUpdate) {
    // The lambda runs before OnCurrent returns, and at most once, so it can capture by reference
    // and move the callback on. Without a manager the callback is simply dropped.
    return OnCurrent([&](TweenManager& m) { return m.Value(o, from, to, seconds, std::move(onUpdate)); });
}

TweenHandle Tweens::Value(Object& o, const Color& from, const Color& to, float seconds,
                          std::function<void(Color)> onUpdate) {
    return OnCurrent([&](TweenManager& m) { return m.Value(o, from, to, seconds, std::move(onUpdate)); });
}

TweenHandle Tweens::Colour(Graphic& g, const Color& to, float seconds) {
    return OnCurrent([&](TweenManager& m) { return m.Colour(g, to, seconds); });
}

TweenHandle Tweens::Alpha(Graphic& g, float to, float seconds) {
    return OnCurrent([&](TweenManager& m) { return m.Alpha(g, to, seconds); });
}

TweenHandle Tweens::Fill(Image& image, float to, float seconds) {
    return OnCurrent([&](TweenManager& m) { return m.Fill(image, to, seconds); });
}

TweenHandle Tweens::Colour(MeshRenderer& r, const Color& to, float seconds) {
    return OnCurrent([&](TweenManager& m) { return m.Colour(r, to, seconds); });
}

TweenHandle Tweens::Emission(MeshRenderer& r, const Color& to, float seconds) {
    return OnCurrent([&](TweenManager& m) { return m.Emission(r, to, seconds); });
}

// Reaches the current manager's tweens only; those an older manager holds for the object run on.
void Tweens::Cancel(const Object& o) {
    if (TweenManager* m = TweenManager::CurrentOrNull()) m->Cancel(o);
}

bool Tweens::IsTweening(const Object& o) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m && m->IsTweening(o);
}

// Includes tweens still waiting in their delay.
int Tweens::count() {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->count() : 0;
}

}  // namespace ravel
