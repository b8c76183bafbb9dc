/*
 * Plays one timed ribbon animation from queued tweens. ShowBanner sets the background and the
 * lines to their starting poses and schedules entrance and exit together, so no update loop is
 * needed. The background's closing tween calls Finish, which switches the object off. Calling
 * ShowBanner again cancels the tweens still pending and starts over.
 */
#include "game/services/BannerDisplay.h"

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/core/Util.h"
#include "game/localization/Localizer.h"

namespace ravel::game {

namespace {
struct RibbonColours {
    const char* main;
    const char* border;
    const char* text;
};
constexpr RibbonColours kColours[] = {
    {"FFFFFF", "FF9000", "000000"},
    {"B0000C", "650003", "FFFFFF"},
    {"0031B0", "08F5EF", "FFFFFF"},
};

// A line slides in from x 0.4 after `in` seconds and out to -0.4 after `out`.
void SlideLine(Object& line, float in, float out) {
    Vec3 p = line.transform().localPosition();
    line.transform().SetLocalPosition({0.4f, p.y, p.z});
    Tweens::MoveLocalX(line, 0, 0.5f).SetDelay(in).SetEase(Ease::OutQuad);
    Tweens::MoveLocalX(line, -0.4f, 0.5f).SetDelay(out).SetEase(Ease::InQuad);
}
}  // namespace

void BannerDisplay::Reflect(TypeBuilder& t) {
    t.Reference("txt", &BannerDisplay::txt).Reference("txt2", &BannerDisplay::txt2);
    t.Reference("bkgd", &BannerDisplay::bkgd);
    t.Reference("borderImage", &BannerDisplay::borderImage).Reference("mainImage", &BannerDisplay::mainImage);
}

void BannerDisplay::ShowBanner(const std::string& txtKey, int type, const std::string& txt2Key) {
    object().SetActive(true);
    if (txt) Localizer::str(txt, txtKey);
    if (txt2) Localizer::str(txt2, txt2Key);
    if (bkgd) {
        // A closing tween left from an earlier show would call Finish and hide the ribbon in the
        // middle of the new one.
        Tweens::Cancel(*bkgd);
        Vec3 s = bkgd->transform().localScale();
        bkgd->transform().SetLocalScale({s.x, 0, s.z});
        Tweens::Scale(*bkgd, {s.x, 1, s.z}, 0.3f).SetEase(Ease::OutQuad);
        // Starts at 2.4 s and takes 0.3 s, so Finish runs at 2.7 s, just as the first line's exit
        // (2.2 + 0.5) ends.
        Tweens::Scale(*bkgd, {s.x, 0, s.z}, 0.3f)
            .SetDelay(2.4f)
            .SetEase(Ease::InQuad)
            .SetOnComplete(*this, &BannerDisplay::Finish);
    }
    if (txt) {
        Object& line = txt->object();
        Tweens::Cancel(line);
        SlideLine(line, 0.2f, 2.2f);
        Vec3 p = line.transform().localPosition();
        // Only y changes here: p was read after SlideLine, so p.x is already the 0.4 starting
        // position.
        line.transform().SetLocalPosition({p.x, txt2Key.empty() ? kFirstLineY : kFirstLineYWithSecond, p.z});
    }
    if (txt2) {
        Tweens::Cancel(txt2->object());
        SlideLine(txt2->object(), 0.4f, 2.4f);
    }
    // Guards the index into kColours. The animation is already scheduled by now, so an unknown
    // type still shows the ribbon.
    if (type < 0 || type > 2) return;
    const RibbonColours& c = kColours[type];
    if (mainImage) mainImage->color = Util::GetColor(c.main, 1);
    if (borderImage) borderImage->color = Util::GetColor(c.border, 1);
    if (txt) txt->color = Util::GetColor(c.text, 1);
}

void BannerDisplay::Finish() { object().SetActive(false); }

}  // namespace ravel::game
