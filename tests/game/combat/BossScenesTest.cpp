#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/gl/GlRenderer.h"
#include "game/combat/Boss.h"
#include "game/combat/TossedZombie.h"
#include "game/controller/LevelManager.h"
#include "game/core/gv.h"
#include "game/core/pd.h"
#include "game/level/BoxHitter.h"
#include "game/level/LevelRunner.h"
#include "game/level/StreetFixture.h"
#include "support/GlDriver.h"

namespace ravel::game::test {
namespace {

constexpr int kWidth = 540, kHeight = 1170;

// The boss fight's moments drawn by the real renderer, for a person to look
// at: the three giants side by side, a zombie in the boss's fist, one in
// flight with its target and shot down, the ride on the finishing bullet, the face and the
// shout, the explosion. Written to the test's temporary folder, or to
// BOSS_SHOTS_DIR in the language BOSS_SHOTS_LANGUAGE (a code, "eng" unless set);
// BOSS_SHOTS_LEVEL sets hiddenLevelID (12 unless set; below 10, the simple boss).
class BossScenesTest : public StreetFixture {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
        StreetFixture::SetUp();
        platform_ = ::ravel::test::OpenHiddenWindow(kWidth, kHeight);
        ASSERT_NE(platform_, nullptr);
    }
    void Shot(const std::string& name) {
        Platform* p = platform_.get();
        GlRenderer gl([p](const char* n) { return p->GetGlProcAddress(n); }, false, kWidth, kHeight);
        ASSERT_TRUE(gl.ok()) << gl.error();
        gl.Draw(engine->world());
        int w = 0, h = 0;
        std::vector<uint8_t> rgba;
        ASSERT_TRUE(gl.ReadPixels(w, h, rgba));
        const char* dir = std::getenv("BOSS_SHOTS_DIR");
        const std::string png =
            (dir ? std::string(dir) + "/" : ::testing::TempDir()) + "boss-" + language_ + "-" + name + ".png";
        EXPECT_TRUE(WritePng(png, w, h, rgba));
        std::printf("boss scene: %s\n", png.c_str());
    }
    // The boss's head as the camera draws it is on the screen.
    bool HeadOnScreen(const Boss& boss) const {
        const Vec3 at = core->mainCamera->WorldToScreenPoint(boss.AimPoint());
        return at.z > 0 && at.x > 0 && at.y > 0 && at.x < kWidth && at.y < kHeight;
    }
    std::unique_ptr<Platform> platform_;
    std::string language_ = std::getenv("BOSS_SHOTS_LANGUAGE") ? std::getenv("BOSS_SHOTS_LANGUAGE") : "eng";
};

TEST_F(BossScenesTest, TheFightInPictures) {
    SaveData record;
    record.hiddenLevelID = std::getenv("BOSS_SHOTS_LEVEL") ? std::atoi(std::getenv("BOSS_SHOTS_LEVEL")) : 12;
    record.bombTutorial = 1;
    record.bossCounter = 3;
    record.bossModelLoc = 0;
    WriteSave(record);
    Launch(kWidth, kHeight, false);
    Frames(1);
    if (core->tutorialManager) core->tutorialManager->CloseTutorial();
    gv::SetLanguage(language_);
    gv::isBoss = 1;
    core->levelManager->InitLevel(true, false);
    LevelRunner& street = *core->levelRunner;
    Boss& boss = *street.zombieBoss;

    // The three giants side by side where the fight's camera sees them.
    Seconds(5.1f);  // the camera settled on the fight
    std::vector<Object*> extra;
    for (int m = 1; m < 3; ++m) {
        Boss* twin = Templates::Instantiate<Boss>("ZombieBoss", &street.object());
        twin->InitMe(true);
        twin->SetVariation(m);
        twin->transform().SetLocalScale(boss.transform().localScale());
        twin->transform().SetLocalEulerAngles(boss.transform().localEulerAngles());
        twin->transform().SetLocalPosition(boss.transform().localPosition() + Vec3{-10, 0, m == 1 ? -9.0f : 9.0f});
        extra.push_back(&twin->object());
    }
    Frames(2);
    Shot("models");
    for (Object* o : extra) Destroy(o);

    Seconds(0.4f + 0.5f + 0.45f);  // the sequence, the throw, its wind-up
    EXPECT_EQ(static_cast<bool>(boss.handZombie), !boss.isAmong);
    EXPECT_TRUE(HeadOnScreen(boss));
    Shot("hand");

    for (int i = 0; i < 200; ++i) {
        TossedZombie* z = boss.handZombie ? boss.handZombie->GetComponent<TossedZombie>() : nullptr;
        if (z && z->tossTarget && z->tossTarget->activeSelf()) break;
        Frames(1);
    }
    Seconds(0.5f);
    Shot("flight");
    if (TossedZombie* z = boss.handZombie ? boss.handZombie->GetComponent<TossedZombie>() : nullptr)
        for (int i = 0; i < 5; ++i) z->HitMe({}, false);
    Frames(6);
    Shot("shotdown");
    Seconds(2.4f);

    for (int i = 0; i < boss.healthMax; ++i)
        for (BoxHitter* box : boss.geom->GetComponentsInChildren<BoxHitter>())
            if (!box->isHead) {
                box->TriggerHit(0, 0, 0);
                break;
            }
    const double fired = Time::time;
    while (Time::time < fired + 0.2) Frames(1);
    Shot("bullet");
    while (Time::time < fired + 0.5) Frames(1);
    Shot("googly");
    const int level = pd::saveData().hiddenLevelID;
    for (int i = 0; i < 400 && pd::saveData().hiddenLevelID == level; ++i) Frames(1);
    Frames(20);
    Shot("explode");
    Seconds(2.4f);  // the camera settled, the children cheering
    Shot("cheer");
}

}  // namespace
}  // namespace ravel::game::test
