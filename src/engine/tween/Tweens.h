#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/tween/TweenHandle.h"

namespace ravel {

class Graphic;
class Image;
class MeshRenderer;
class Object;

// The tweens of the current world (TweenManager::Current()), as the game calls them:
//     Tweens::MoveLocal(*zombie, {x, -5.5f, z}, 2).SetEase(Ease::OutBack);
//     Tweens::Alpha(*fadeImage, 0, 0.4f).SetOnComplete(*this, &Screen::Close);
// See TweenManager for the rules. Without a manager everything does nothing.
struct Tweens {
    static TweenHandle MoveLocal(Object& o, const Vec3& to, float seconds);
    static TweenHandle MoveLocalX(Object& o, float to, float seconds);
    static TweenHandle MoveLocalY(Object& o, float to, float seconds);
    static TweenHandle MoveLocalZ(Object& o, float to, float seconds);
    static TweenHandle RotateLocal(Object& o, const Vec3& toDegrees, float seconds);
    static TweenHandle Scale(Object& o, const Vec3& to, float seconds);
    static TweenHandle Value(Object& o, float from, float to, float seconds, std::function<void(float)> onUpdate);
    static TweenHandle Value(Object& o, const Color& from, const Color& to, float seconds,
                             std::function<void(Color)> onUpdate);
    static TweenHandle Colour(Graphic& g, const Color& to, float seconds);
    static TweenHandle Alpha(Graphic& g, float to, float seconds);
    static TweenHandle Fill(Image& image, float to, float seconds);
    static TweenHandle Colour(MeshRenderer& r, const Color& to, float seconds);
    static TweenHandle Emission(MeshRenderer& r, const Color& to, float seconds);
    static void Cancel(const Object& o);
    static bool IsTweening(const Object& o);
    static int count();
};

}  // namespace ravel
