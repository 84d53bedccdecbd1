/*
 * Tests particle effects described in JSON, from the files on disk to a playing object. The
 * fixture writes a palette, a shared effect definition and a template into a directory of its own,
 * then opens Content on it. The tests instantiate the template and read the parsed settings back,
 * check when a definition is shared or copied, and look for helpful messages on broken input. Load
 * problems are collected as texts that TakeErrors hands over, so the tests ask for them after
 * loading.
 */
#include "platform/content/content.h"
#include "platform/particles/particle_effect.h"
#include "platform/particles/spawn_effect.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace hearth;
namespace fs = std::filesystem;

namespace {

class ParticleContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run side by side out of each other's files.
        root = fs::temp_directory_path() / ("particle-content-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left.
        fs::remove_all(root);
        fs::create_directories(root);
        Write("palette.json", R"({"type": "Palette", "colors": {"coin": "#FFC93C", "cream": "#FFF6E6"}})");
        Write("sparkle.json", R"({
            "type": "ParticleEffectAsset",
            "duration": 0.5, "looping": false, "startLifetime": 0.3, "startSpeed": 0, "maxParticles": 40,
            "emission": {"rate": 0, "bursts": [{"time": 0, "count": 6}]}
        })");
        Write("coins.json", R"({
            "type": "Template",
            "root": {"name": "Coins", "components": [{
                "type": "ParticleEffect", "duration": 2, "looping": false,
                "startLifetime": [0.4, 0.8], "startSpeed": {"curve": [[0, 4], [1, 2]]}, "startSize": 0.2,
                "startColor": {"between": ["coin", "#FFFFFF"]}, "gravity": 1.5, "space": "World",
                "emission": {"rate": 5, "bursts": [{"time": 0.1, "count": [8, 12], "cycles": 2, "interval": 0.2}]},
                "shape": {"kind": "Hemisphere", "from": "Surface", "radius": 0.3, "rotation": [-90, 0, 0]},
                "sizeOverLifetime": {"curve": [[0, 1], [1, 0]]},
                "colorOverLifetime": {"colors": [[0, "cream"], [1, "coin"]], "alphas": [[0, 1], [0.7, 1], [1, 0]]},
                "ground": {"height": 0, "bounce": 0.3},
                "render": {"texture": "art/particles/coin", "blend": "Additive", "columns": 4, "rows": 2,
                           "frameOverLifetime": {"curve": [[0, 0], [1, 1]]}},
                "onFinish": "Destroy", "subEffects": [{"effect": "Shared", "when": "Ground", "count": 2}]}],
                "children": [
                    {"name": "Shared", "components": [{"type": "ParticleEffect", "definition": "sparkle"}]},
                    {"name": "Tuned", "components": [{"type": "ParticleEffect", "definition": "sparkle",
                                                       "startSize": 3, "emission": {"rate": 2}}]}]}
        })");
        content = std::make_unique<Content>(root.string());
    }
    void TearDown() override {
        // Content goes before the directory it was opened on.
        content.reset();
        fs::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk when the
    // next load reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }

    // Instantiate and SpawnEffect are not handed this world, yet what they create advances when it
    // ticks. It is declared first and so destroyed after the other members.
    World world;
    fs::path root;
    std::unique_ptr<Content> content;
};

TEST_F(ParticleContentTest, ATemplateCarriesAWholeEffect) {
    Handle<Object> coins = content->Instantiate("coins");
    auto errors = content->TakeErrors();
    // The message is built when the assertion fails, so errors[0] is not read from an empty list.
    ASSERT_TRUE(errors.empty()) << errors[0];
    ASSERT_TRUE(coins);
    const ParticleSettings& s = coins->Get<ParticleEffect>()->Settings();
    EXPECT_FALSE(s.looping);
    EXPECT_EQ(s.startLifetime.GetMode(), VaryingFloat::Mode::Between);
    // The pair [0.4, 0.8] becomes a range, and chance 0.5 picks its middle, 0.6.
    EXPECT_FLOAT_EQ(s.startLifetime.Evaluate(0, 0.5f), 0.6f);
    // The curve falls from 4 to 2, so halfway through it gives 3.
    EXPECT_FLOAT_EQ(s.startSpeed.Evaluate(0.5f, 0), 3.f);
    // Chance 0 selects the first colour of the pair, the name "coin", which the palette turns into
    // #FFC93C.
    EXPECT_EQ(s.startColor.Evaluate(0, 0), Hex("#FFC93C"));
    EXPECT_EQ(s.space, ParticleSpace::World);
    ASSERT_EQ(s.emission.bursts.size(), 1u);
    EXPECT_EQ(s.emission.bursts[0].cycles, 2);
    EXPECT_FLOAT_EQ(s.emission.bursts[0].count.Evaluate(0, 1), 12.f);
    EXPECT_EQ(s.shape.kind, EmitShape::Hemisphere);
    EXPECT_EQ(s.shape.from, EmitFrom::Surface);
    // These parts are optional and are dereferenced below, so the test must stop here if one is
    // absent.
    ASSERT_TRUE(s.colorOverLifetime && s.sizeOverLifetime && s.ground && s.render.frameOverLifetime);
    // Alpha runs from 1 at 0.7 to 0 at 1, and 0.85 is halfway between them.
    EXPECT_NEAR(s.colorOverLifetime->Evaluate(0.85f, 0).a, 0.5f, 1e-5f);
    // A part that the JSON leaves out stays unset.
    EXPECT_FALSE(s.noise);
    EXPECT_EQ(s.render.blend, ParticleBlend::Additive);
    EXPECT_EQ(s.render.columns, 4);
    EXPECT_EQ(coins->Get<ParticleEffect>()->onFinish, ParticleFinish::Destroy);
    ASSERT_EQ(coins->Get<ParticleEffect>()->subEffects.size(), 1u);
    // The sub-effect's name is resolved to the child inside this same instance.
    EXPECT_EQ(coins->Get<ParticleEffect>()->subEffects[0].effect.Get(), coins->Find("Shared")->Get<ParticleEffect>());
    EXPECT_EQ(coins->Get<ParticleEffect>()->subEffects[0].when, SubEffectWhen::Ground);
}

TEST_F(ParticleContentTest, ADefinitionIsSharedUnlessAPlacementOverridesIt) {
    Handle<Object> a = content->Instantiate("coins");
    Handle<Object> b = content->Instantiate("coins");
    ASSERT_TRUE(content->TakeErrors().empty());
    ParticleEffect* sharedA = a->Find("Shared")->Get<ParticleEffect>();
    ParticleEffect* sharedB = b->Find("Shared")->Get<ParticleEffect>();
    ParticleEffect* tuned = a->Find("Tuned")->Get<ParticleEffect>();
    ASSERT_TRUE(sharedA->Definition());
    EXPECT_EQ(sharedA->Definition(), sharedB->Definition());
    // Goes through Settings, which gives access to the definition itself while the effect still
    // shares one.
    sharedA->Settings().startSize = 5.f;  // Assets are shared and mutable: every user sees the change.
    EXPECT_FLOAT_EQ(sharedB->Settings().startSize.Max(), 5.f);

    // OwnSettings copies the definition and detaches this effect from it, so Definition is empty
    // afterwards.
    sharedB->OwnSettings().startSize = 1.f;
    EXPECT_FALSE(sharedB->Definition());
    EXPECT_FLOAT_EQ(sharedA->Settings().startSize.Max(), 5.f) << "OwnSettings changes one effect alone";
    // The rest of the copy keeps the definition's values; 40 comes from sparkle.json.
    EXPECT_EQ(sharedB->Settings().maxParticles, 40);

    EXPECT_FALSE(tuned->Definition()) << "an overridden definition is the placement's own copy";
    EXPECT_FLOAT_EQ(tuned->Settings().startSize.Max(), 3.f);
    EXPECT_FLOAT_EQ(tuned->Settings().emission.rateOverTime.Max(), 2.f);
    EXPECT_EQ(tuned->Settings().maxParticles, 40) << "the rest comes from the definition";
    // Overrides merge inside nested objects as well: the placement sets just the rate in
    // "emission", and the burst from sparkle.json survives.
    ASSERT_EQ(tuned->Settings().emission.bursts.size(), 1u);
}

TEST_F(ParticleContentTest, MistakesNameTheirField) {
    struct Case {
        const char* component;
        // A piece of text that at least one error must contain: the bad field, the bad value or
        // the expected form.
        const char* mentions;
    };
    for (const Case& c : {
             Case{R"("emission": {"rate": 1, "burst": []})", "burst"},
             Case{R"("shape": {"kind": "Cube"})", "Cube"},
             Case{R"("startSize": {"curve": [[0, 1]], "wobble": 1})", "wobble"},
             Case{R"("startColor": "mauve")", "mauve"},
             Case{R"("colorOverLifetime": {"colors": [[0, "#FFF"], 1]})", "[time, value]"},
             Case{R"("startLifetime": [1, 2, 3])", "[min, max]"},
         }) {
        Write("bad.json", std::string(R"({"type": "Template", "root": {"name": "Bad", "components": [)") +
                              R"({"type": "ParticleEffect", )" + c.component + "}]}}");
        // The same file name is rewritten in each round, so what was loaded from it before has to
        // be dropped first.
        content->Unload();
        content->Instantiate("bad");
        auto errors = content->TakeErrors();
        bool found = false;
        for (const std::string& e : errors) found = found || e.find(c.mentions) != std::string::npos;
        // The check for an empty list keeps errors[0] from being read when nothing was reported.
        EXPECT_TRUE(found) << c.component << (errors.empty() ? " gave no error" : " gave: " + errors[0]);
    }
}

TEST_F(ParticleContentTest, ASpawnedEffectPlaysAndGoes) {
    Write("pop.json", R"({"type": "Template", "root": {"name": "Pop",
        "components": [{"type": "ParticleEffect", "definition": "sparkle", "autoPlay": false}]}})");
    // The template has autoPlay off, so the particles counted below show that SpawnEffect starts
    // the effect itself.
    Handle<Object> pop = SpawnEffect("pop", {1, 2, 3});
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->Position(), Vec3(1, 2, 3));
    world.Tick();
    EXPECT_EQ(pop->Get<ParticleEffect>()->ParticleCount(), 6u);
    // Together with the first tick this makes 28 frames, 0.467 s, just short of the duration of
    // 0.5 s.
    for (int i = 0; i < 27; ++i) world.Tick();
    EXPECT_TRUE(pop) << "still emitting until 0.5 s";
    // After 32 frames, 0.533 s, the duration is over and the particles, which live 0.3 s, are long
    // gone. The JSON gives no onFinish, yet the object is removed.
    for (int i = 0; i < 4; ++i) world.Tick();
    EXPECT_FALSE(pop);
    EXPECT_FALSE(SpawnEffect("missing", {}));
    // Empties the error list after the failed spawn; its contents are not checked here.
    content->TakeErrors();
}

}  // namespace
