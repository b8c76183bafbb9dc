#include "engine/tween/Tweens.h"

#include "engine/tween/TweenManager.h"

namespace ravel {

TweenHandle Tweens::MoveLocal(Object& o, const Vec3& to, float seconds) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->MoveLocal(o, to, seconds) : TweenHandle{};
}

TweenHandle Tweens::MoveLocalX(Object& o, float to, float seconds) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->MoveLocalX(o, to, seconds) : TweenHandle{};
}

TweenHandle Tweens::MoveLocalY(Object& o, float to, float seconds) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->MoveLocalY(o, to, seconds) : TweenHandle{};
}

TweenHandle Tweens::MoveLocalZ(Object& o, float to, float seconds) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->MoveLocalZ(o, to, seconds) : TweenHandle{};
}

TweenHandle Tweens::RotateLocal(Object& o, const Vec3& toDegrees, float seconds) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->RotateLocal(o, toDegrees, seconds) : TweenHandle{};
}

TweenHandle Tweens::Scale(Object& o, const Vec3& to, float seconds) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->Scale(o, to, seconds) : TweenHandle{};
}

TweenHandle Tweens::Value(Object& o, float from, float to, float seconds, std::function<void(float)> onUpdate) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->Value(o, from, to, seconds, std::move(onUpdate)) : TweenHandle{};
}

TweenHandle Tweens::Value(Object& o, const Color& from, const Color& to, float seconds,
                          std::function<void(Color)> onUpdate) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->Value(o, from, to, seconds, std::move(onUpdate)) : TweenHandle{};
}

TweenHandle Tweens::Colour(Graphic& g, const Color& to, float seconds) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->Colour(g, to, seconds) : TweenHandle{};
}

TweenHandle Tweens::Alpha(Graphic& g, float to, float seconds) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->Alpha(g, to, seconds) : TweenHandle{};
}

TweenHandle Tweens::Fill(Image& image, float to, float seconds) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->Fill(image, to, seconds) : TweenHandle{};
}

TweenHandle Tweens::Colour(MeshRenderer& r, const Color& to, float seconds) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->Colour(r, to, seconds) : TweenHandle{};
}

TweenHandle Tweens::Emission(MeshRenderer& r, const Color& to, float seconds) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->Emission(r, to, seconds) : TweenHandle{};
}

void Tweens::Cancel(const Object& o) {
    if (TweenManager* m = TweenManager::CurrentOrNull()) m->Cancel(o);
}

bool Tweens::IsTweening(const Object& o) {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m && m->IsTweening(o);
}

int Tweens::count() {
    TweenManager* m = TweenManager::CurrentOrNull();
    return m ? m->count() : 0;
}

}  // namespace ravel
