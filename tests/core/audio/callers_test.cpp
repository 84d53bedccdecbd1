// The sounds of the button base, the camera rig's moves and the feedback emojis, each from its slot of the table.

#include "core/audio/audio_manager.h"
#include "core/camera/emoji_shower.h"
#include "core/camera/eye.h"
#include "core/screens/custom_button.h"

#include "support/temp_dir.h"

#include "platform/content/content.h"
#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sound/sound_asset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

// Drives a button, the camera rig and the emoji shower, then checks which slots of the sound table
// they started. The fixture puts a separate effect in each slot and hands the table to an
// AudioManager; the code under test reaches the table through it, and a start leaves its mark in
// the effect's lastIndex. Played() reads those marks and wipes them, so each expectation covers
// just the calls since the one before.
class SoundCallersTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(root_ / "tick.json")
            << R"({"type": "Sound", "recipe": {"layers": [{"wave": "sine", "envelope": {"decay": 0.05}}]}})";
        std::ofstream(root_ / "emoji.json")
            << R"({"type": "Template", "root": {"components": [{"type": "ParticleEffect"}]}})";
        content_ = std::make_unique<hearth::Content>(root_.Path().string());
        hearth::sound::SetOutput(&output_);
        table = std::make_shared<Sounds>();
        for (Sounds::Slot Sounds::* slot :
             {&Sounds::clickDown, &Sounds::clickUp, &Sounds::whooshFast, &Sounds::whooshMedium, &Sounds::whooshSlow,
              &Sounds::positiveEmoji, &Sounds::negativeEmoji}) {
            // The slots share one clip but not one effect: lastIndex lives on the effect, so a
            // shared one would make every slot look played after a single start.
            auto effect = std::make_shared<SoundEffect>();
            effect->clips = {content_->Load<hearth::SoundAsset>("tick")};
            // Zero lifts the limit on copies, so quick starts in a row are not refused for lack of
            // room.
            effect->maxConcurrentSounds = 0;
            (*table).*slot = effect;
        }
        world.Create("Audio")->Add<Brevano::AudioManager>().sfx = table;
        world.Tick();
    }
    void TearDown() override {
        // The global output pointer must be cleared while output_ still exists, for the fixture's
        // members die only after TearDown.
        hearth::sound::SetOutput(nullptr);
        content_.reset();
    }
    /// The slots that started since the last call.
    std::set<std::string> Played() {
        std::set<std::string> played;
        auto check = [&](const char* name, const Sounds::Slot& effect) {
            // With one clip per effect a start leaves 0 here; going back to -1 arms the slot for
            // the next call.
            if (effect->lastIndex >= 0) played.insert(name);
            effect->lastIndex = -1;
        };
        check("clickDown", table->clickDown);
        check("clickUp", table->clickUp);
        check("whooshFast", table->whooshFast);
        check("whooshMedium", table->whooshMedium);
        check("whooshSlow", table->whooshSlow);
        check("positiveEmoji", table->positiveEmoji);
        check("negativeEmoji", table->negativeEmoji);
        return played;
    }
    using Names = std::set<std::string>;

    hearth::AudioOutput output_{hearth::OutputOptions{.silent = true}};
    hearth::World world;
    std::shared_ptr<Sounds> table;
    hearth::test::TempDir root_;
    std::unique_ptr<hearth::Content> content_;
};

TEST_F(SoundCallersTest, AButtonClicksDownAndUpOnlyWhileClickable) {
    CustomButton& button = world.Create("Button")->Add<CustomButton>();
    world.Tick();
    button.OnPointerDown({});
    EXPECT_EQ(Played(), Names{"clickDown"});
    button.OnPointerUp({});
    EXPECT_EQ(Played(), Names{"clickUp"});
    button.IsClickable(false);
    button.OnPointerDown({});
    button.OnPointerUp({});
    EXPECT_EQ(Played(), Names{});
}

TEST_F(SoundCallersTest, TheRigWhooshesByTheLengthOfItsMove) {
    hearth::Handle<hearth::Object> rig = world.Create("Rig");
    rig->Add<hearth::SceneCamera>();
    Eye& eye = rig->Add<Eye>();
    hearth::SceneCamera& anchor = world.Create("Anchor")->Add<hearth::SceneCamera>();
    anchor.SetEnabled(false);
    struct Move {
        float duration;
        bool immediately;
        Names whooshes;
    };
    // 0.29 s gets the fast sound and 0.3 s already the medium one; at 1 s the slow one joins it
    // rather than replacing it. The flag for an immediate move does not alter the choice: 0 s is
    // still fast, 1.5 s still medium with slow.
    for (const Move& move : {Move{0.29f, false, {"whooshFast"}}, Move{0.3f, false, {"whooshMedium"}},
                             Move{1.f, false, {"whooshMedium", "whooshSlow"}}, Move{0.f, true, {"whooshFast"}},
                             Move{1.5f, true, {"whooshMedium", "whooshSlow"}}}) {
        eye.DoCamera(anchor, move.duration, move.immediately);
        EXPECT_EQ(Played(), move.whooshes) << move.duration << (move.immediately ? " at once" : "");
    }
}

TEST_F(SoundCallersTest, GoodAndBadEmojisSoundTheirOwnWay) {
    hearth::Handle<hearth::Object> rig = world.Create("Rig");
    rig->Add<hearth::SceneCamera>();
    rig->Add<Eye>();
    EmojiShower& shower = world.Create("Shower")->Add<EmojiShower>();
    auto emoji = content_->Load<hearth::Template>("emoji");
    // Every row holds the same template, so a difference in sound can come only from the type
    // asked for.
    shower.types = {{{emoji}}, {{emoji}}, {{emoji}}};
    world.Tick();
    shower.ShowEmoji(EmojiShower::Type::GoodSurface, false);
    EXPECT_EQ(Played(), Names{"positiveEmoji"});
    // No tick passes between these calls, yet the good emoji just shown does not hold this one
    // back.
    shower.ShowEmoji(EmojiShower::Type::BadObject, false);
    EXPECT_EQ(Played(), Names{"negativeEmoji"});
    shower.ShowEmoji(EmojiShower::Type::BadSurface, false);  // refused by the cooldown: silent
    EXPECT_EQ(Played(), Names{});
}

}  // namespace
