// The camera rig's moves, where it shows world points, and the feedback emojis' cooldowns.

#include "core/camera/emoji_shower.h"
#include "core/camera/eye.h"

#include "platform/content/content.h"
#include "platform/graphics/scene_camera.h"
#include "platform/particles/particle_effect.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace {

namespace fs = std::filesystem;

// Sets up a rig with a camera and an Eye, plus an EmojiShower fed by two small templates written
// to a temporary folder. The tests move time forward only through world ticks, so durations are
// exact frame counts and do not depend on the machine's speed.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two templates differ only in name, so the name of a shown object tells which kind
        // was picked. Their lifetime of 0.5 is deliberately not the 2 that a shown emoji ends up
        // with.
        for (const char* name : {"good", "bad"})
            std::ofstream(root_ / (std::string(name) + ".json"))
                << R"({"type": "Template", "root": {"name": ")" << name
                << R"(", "components": [{"type": "ParticleEffect", "startLifetime": 0.5}]}})";
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
        rig = world.Create("Rig");
        rig->Add<hearth::SceneCamera>();
        eye = &rig->Add<Eye>();
        // Created inactive so that the template table is filled before the component first becomes
        // active.
        hearth::Handle<hearth::Object> showerObject = world.CreateInactive("Shower");
        shower = &showerObject->Add<EmojiShower>();
        auto good = content_->Load<hearth::Template>("good");
        auto bad = content_->Load<hearth::Template>("bad");
        shower->types = {{{bad}}, {{good}}, {{bad}}};
        showerObject->SetActive(true);
        world.Tick();
    }
    // The content goes while the world still exists; the world, declared first, is destroyed last.
    void TearDown() override { content_.reset(); }
    // Counts what a player could still see. A list entry may be a dead handle, hidden, or already
    // marked for destruction, and none of those count.
    int Showing() {
        int count = 0;
        for (auto& emoji : shower->_activeEmojis)
            if (emoji && emoji->ActiveInHierarchy() && !emoji->IsDestroying()) ++count;
        return count;
    }
    // Turns seconds into ticks at 60 a second. The added half rounds to the nearest frame, so 0.25
    // s is 15 ticks and 1.1 s is 66, even when the float product falls just below the whole
    // number.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) world.Tick();
    }

    hearth::World world;
    hearth::Handle<hearth::Object> rig;
    Eye* eye = nullptr;
    EmojiShower* shower = nullptr;
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
};

TEST_F(CameraTest, TheRigJumpsOrGlidesToAnAnchorWithItsLens) {
    hearth::Handle<hearth::Object> anchorObject = world.Create("Anchor");
    anchorObject->SetPosition({0, 8, -4});
    anchorObject->SetEulerAngles({50, 0, 0});
    hearth::SceneCamera& anchor = anchorObject->Add<hearth::SceneCamera>();
    anchor.fieldOfView = 30;
    // The anchor only lends its pose and lens; DoCamera must be able to read them from a disabled
    // camera.
    anchor.SetEnabled(false);
    eye->DoCamera(anchor, 0.5f, false);
    // 15 of the 30 frames of the glide. Only the range is checked, so the easing curve may change
    // without breaking the test.
    Seconds(0.25f);
    EXPECT_GT(rig->Position().y, 1.f);
    EXPECT_LT(rig->Position().y, 8.f);
    // 18 more frames make 33, just past the end of the half second, so position, lens and tilt
    // must all have arrived.
    Seconds(0.3f);
    EXPECT_NEAR(rig->Position().y, 8.f, 1e-3f);
    EXPECT_NEAR(eye->MainCamera()->fieldOfView, 30.f, 1e-3f);
    EXPECT_NEAR(hearth::EulerAngles(rig->Rotation()).x, 50.f, 0.01f);

    anchorObject->SetPosition({3, 1, 0});
    anchor.nearClip = 0.1f;
    // With a duration of zero no tick follows before the checks, so the whole jump has to be done
    // inside the call.
    eye->DoCamera(anchor, 0.f, true);
    EXPECT_EQ(rig->Position(), hearth::Vec3(3, 1, 0));
    EXPECT_EQ(eye->MainCamera()->nearClip, 0.1f);
}

// At depth 10 the half height is 10 * tan(20 degrees), about 3.64, and the half width about 2.05.
// A point at exactly those offsets must land on the screen's corner.
TEST_F(CameraTest, AWorldPointLandsOnTheScreenAndOverAnElement) {
    // The rig stands at the origin looking along +z: 40 degrees tall, through a 1080x1920 screen.
    const float up = 10.f * std::tan(20.f * 3.14159265f / 180.f), right = up * 1080.f / 1920.f;
    struct Case {
        const char* name;
        hearth::Vec3 world;
        hearth::Vec2 screen;
        bool inFront;
    };
    // Dividing by a negative depth flips both axes, so the upper right point behind the camera
    // comes out at (0, 0). That is still a plausible screen position, which is why inFront has to
    // be checked along with the point.
    for (const Case& c : {Case{"centre", {0.f, 0.f, 10.f}, {540.f, 960.f}, true},
                          Case{"upper right corner", {right, up, 10.f}, {1080.f, 1920.f}, true},
                          Case{"behind, mirrored", {right, up, -10.f}, {0.f, 0.f}, false}}) {
        std::optional<Eye::ScreenSpot> spot = eye->ScreenSpotOf(c.world);
        // Stops the test here on an empty result, since the next lines dereference it.
        ASSERT_TRUE(spot) << c.name;
        EXPECT_NEAR(spot->point.x, c.screen.x, 0.5f) << c.name;
        EXPECT_NEAR(spot->point.y, c.screen.y, 0.5f) << c.name;
        EXPECT_EQ(spot->inFront, c.inFront) << c.name;
    }

    // An element stands over the point in its parent's terms, whatever the parent's place and scale.
    hearth::Handle<hearth::Object> holder = world.Create("Holder");
    holder->Add<hearth::ui::RectTransform>();
    // An offset and a scale other than 1 make the parent's terms differ from screen terms, so a
    // missing conversion would show.
    holder->SetPosition({100.f, 200.f, 0.f});
    holder->SetLocalScale(2.f);
    hearth::Handle<hearth::Object> label = world.Create("Label");
    label->SetParent(holder, false);
    hearth::ui::RectTransform& rect = label->Add<hearth::ui::RectTransform>();
    // The point lands at the screen's centre, (540, 960). In the holder's terms that is (540 -
    // 100) / 2 = 220 and (960 - 200) / 2 = 380.
    ASSERT_TRUE(eye->PlaceOver(rect, {0.f, 0.f, 10.f}));
    EXPECT_NEAR(label->LocalPosition().x, 220.f, 0.5f);
    EXPECT_NEAR(label->LocalPosition().y, 380.f, 0.5f);
    EXPECT_NEAR(label->Position().x, 540.f, 0.5f);

    // A flattened parent has no point to give; the element stays where it was.
    holder->SetLocalScale(0.f);
    // A different point from before is asked for, so the unchanged 220 shows that the failed call
    // wrote nothing.
    EXPECT_FALSE(eye->PlaceOver(rect, {right, up, 10.f}));
    EXPECT_NEAR(label->LocalPosition().x, 220.f, 0.5f);

    // Without a main camera there is no projection, and the caller gets an empty optional rather
    // than a made-up point.
    eye->mainCamera = {};
    EXPECT_FALSE(eye->ScreenSpotOf({0.f, 0.f, 10.f}));
}

// The steps share one timeline: good at 0 s, bad at 1 s, prior good at 2.1 s. Each expectation
// depends on the cooldowns left by the steps before it, so changing one wait shifts the meaning of
// the later ones.
TEST_F(CameraTest, CooldownsKeepFeedbackFromFloodingAndPriorKindsPushThrough) {
    shower->ShowEmoji(EmojiShower::Type::GoodSurface, false);
    EXPECT_EQ(Showing(), 1);
    EXPECT_EQ(shower->_activeEmojis.front()->Parent(), rig);  // in front of the camera, moving with it
    Seconds(1.f);
    shower->ShowEmoji(EmojiShower::Type::GoodSurface, false);  // 1 s later, within the lifetime: refused
    EXPECT_EQ(shower->_activeEmojis.size(), 1u);

    shower->ShowEmoji(EmojiShower::Type::BadSurface, false);  // bad right after good: shown, the good one cleared
    // Gives the cleared emoji a frame to go. The bad one must now be first in the list, so the
    // good one's entry has been removed as well.
    world.Tick();
    EXPECT_EQ(Showing(), 1);
    EXPECT_EQ(shower->_activeEmojis.front()->Name(), "bad");
    shower->ShowEmoji(EmojiShower::Type::GoodSurface, false);  // good during a bad cooldown: refused
    EXPECT_EQ(shower->_activeEmojis.size(), 1u);

    Seconds(1.1f);                                            // the good cooldown is over, the bad one not yet
    shower->ShowEmoji(EmojiShower::Type::GoodSurface, true);  // prior good: pushes through, clears first
    world.Tick();
    // An assertion rather than an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(shower->_activeEmojis.size(), 1u);
    EXPECT_EQ(shower->_activeEmojis.front()->Name(), "good");

    world.SetTimeScale(0.f);  // cooldowns run on real time
    Seconds(2.1f);
    EXPECT_FALSE(shower->_isGoodCooldown);
    EXPECT_FALSE(shower->_isBadCooldown);
    // The emoji's own end is checked only after another 2.1 s at normal speed, so this test does
    // not settle which clock its lifetime runs on.
    world.SetTimeScale(1.f);
    Seconds(2.1f);
    EXPECT_EQ(Showing(), 0);  // each emoji goes after 2 s
}

TEST_F(CameraTest, AnEmojiAppearsAtTheAskedScreenPointOnceThenAtTheDefault) {
    shower->_emojiSize = 1.5f;
    // The request is in screen pixels and holds for one emoji; ShowEmoji puts emojiPosition back
    // to the default afterwards, as the last check shows.
    shower->SetEmojiosition(200, 300);
    shower->ShowEmoji(EmojiShower::Type::BadObject, false);
    hearth::Object& emoji = *shower->_activeEmojis.back();
    // The third component is the distance from the camera, so the emoji stands 5 units in front of
    // it under pixel (200, 300).
    hearth::Vec3 expected = eye->MainCamera()->ScreenToWorldPoint({200, 300, 5});
    EXPECT_NEAR(glm::length(emoji.Position() - expected), 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(emoji.LocalScale().x, 1.5f);
    // The template says 0.5, so a value of 2 proves that showing the emoji overrides the particle
    // lifetime.
    EXPECT_FLOAT_EQ(emoji.Get<hearth::ParticleEffect>()->Settings().startLifetime.Evaluate(0.5f, 0.5f), 2.f);
    EXPECT_EQ(shower->emojiPosition, shower->defaultPosition);
}

}  // namespace
