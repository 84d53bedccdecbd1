/*
 * Writes small JSON files into a temporary folder and loads them through Content, then checks the
 * objects, assets, scenes and texts that come out. Lamp and Recipe are the component and the asset
 * the files fill in, by way of the names their Describe methods give. The fixture provides a
 * palette and a lamp template that most of the later files build on, and failures are read back as
 * messages with file and path.
 */
#include "platform/content/content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace hearth;
namespace fs = std::filesystem;

namespace {

// Has one member of each kind the loader must fill: colour, number, whole number, handle to an
// object, handle to a component and a list of handles.
struct Lamp : Component {
    Color color{1.f};
    float height = 0;
    int index = -1;
    Handle<Object> shade;
    Handle<Lamp> neighbour;
    std::vector<Handle<Object>> bulbs;
    // The strings are the keys used in the files, and each is tied to a member by reference. A key
    // that is not listed here is reported as an unknown field.
    void Describe(Fields& f) override {
        f("color", color);
        f("height", height);
        f("index", index);
        f("shade", shade);
        f("neighbour", neighbour);
        f("bulbs", bulbs);
    }
};
// Makes the type known by name, so that a file can ask for it with "type": "Lamp".
HEARTH_COMPONENT(Lamp);

struct Recipe : Asset {
    std::string title;
    std::vector<int> steps;
    // Filled from a plain name in the file: "dish": "lamp" loads the template lamp.json.
    std::shared_ptr<Template> dish;
    void Describe(Fields& f) override {
        f("title", title);
        f("steps", steps);
        f("dish", dish);
    }
};
HEARTH_ASSET(Recipe);

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs side by side out of each other's folders.
        root = fs::temp_directory_path() / fs::path("content-test-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a crashed run with the same process id may have left behind.
        fs::remove_all(root);
        fs::create_directories(root);
        Write("palette.json", R"({"type": "Palette", "colors": {"coin": "#FFC93C"}})");
        // A parameter can be a whole value, as in "$tint", or part of an expression that starts
        // with an equals sign. With the default height of 2, the lamp gets 2 * 1.5 = 3 and its
        // shade sits at y = 2. The tint default is itself a palette name.
        Write("lamp.json", R"({
            // A lamp with a shade; the colour is a parameter.
            "type": "Template",
            "params": {"tint": "coin", "height": 2},
            "root": {"name": "Lamp", "components": [{"type": "Lamp", "color": "$tint", "height": "= $height * 1.5",
                                                      "shade": "Shade"}],
                     "children": [{"name": "Shade", "position": [0, "$height", 0]}]}
        })");
        // Created once the palette and the lamp exist. Tests write more files later, so those have
        // to be found when they are loaded.
        content = std::make_unique<Content>(root.string());
    }
    void TearDown() override {
        // Content goes before the folder it reads from.
        content.reset();
        fs::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }
    bool AnyErrorMentions(const std::vector<std::string>& errors, const std::string& part) {
        for (const auto& e : errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared ahead of content, so it is still alive when content is destroyed.
    World world;
    fs::path root;
    std::unique_ptr<Content> content;
};

TEST_F(ContentTest, TemplatesTakeParametersExpressionsAndPaletteColours) {
    Handle<Object> lamp = content->Instantiate("lamp");
    ASSERT_TRUE(lamp);
    Lamp* l = lamp->Get<Lamp>();
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->color.r, 1.f, 1e-6f);
    // Hex pairs map straight to 0..1 with no gamma step: C9 is 201, and 201 / 255 is about 0.79.
    EXPECT_NEAR(l->color.g, 0xC9 / 255.f, 1e-6f);
    EXPECT_FLOAT_EQ(l->height, 3.f);
    // The name in the file has turned into a handle to this copy's own child.
    EXPECT_EQ(l->shade, lamp->Find("Shade"));
    EXPECT_FLOAT_EQ(lamp->Find("Shade")->LocalPosition().y, 2.f);
    EXPECT_TRUE(lamp->ActiveInHierarchy());
    // Parameters are passed as text, yet "4" has to work as a number in the expression: 4 * 1.5 =
    // 6.
    Handle<Object> tall = content->Instantiate("lamp", {}, {{"height", "4"}});
    ASSERT_TRUE(tall);
    EXPECT_FLOAT_EQ(tall->Get<Lamp>()->height, 6.f);
    EXPECT_TRUE(content->TakeErrors().empty());
}

TEST_F(ContentTest, UseRepeatAndOverridesBuildARow) {
    // The repeat counts i from 0 to 2. For i = 1 the name is Lamp 1, x is 1 * 2 = 2 and the height
    // parameter is 1 + 1 = 2, which the lamp template turns into 3. The extra Lamp entry adds its
    // index to the component the template already has, so both values are found on the same one.
    Write("row.json", R"({
        "type": "Template",
        "root": {"name": "Row", "children": [
            {"repeat": 3, "as": "i", "each": {"use": "lamp", "with": {"height": "= $i + 1"}, "name": "Lamp ${i}",
                                               "position": ["= $i * 2", 0, 0],
                                               "components": [{"type": "Lamp", "index": "$i"}]}},
            {"use": "lamp", "name": "Dark", "override": {"Shade": {"active": false}},
             "components": [{"type": "Lamp", "neighbour": "../Lamp 1", "bulbs": ["Shade", "/Lamp 0"]}]}
        ]}
    })");
    Handle<Object> row = content->Instantiate("row");
    // Taken before the assertion, so that the first message can be printed if the row is missing.
    auto errors = content->TakeErrors();
    ASSERT_TRUE(row) << (errors.empty() ? "" : errors[0]);
    // Three repeated lamps and the dark one.
    ASSERT_EQ(row->ChildCount(), 4u);
    Handle<Object> second = row->Find("Lamp 1");
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(second->LocalPosition().x, 2.f);
    EXPECT_EQ(second->Get<Lamp>()->index, 1);
    EXPECT_FLOAT_EQ(second->Get<Lamp>()->height, 3.f);
    Handle<Object> dark = row->Find("Dark");
    EXPECT_FALSE(dark->Find("Shade")->ActiveSelf());
    // Two dots climb to the parent, so "../Lamp 1" names a sibling of Dark.
    EXPECT_EQ(dark->Get<Lamp>()->neighbour.Get(), second->Get<Lamp>());
    // A bare name is looked up below the object itself, while a leading slash starts at the
    // template's root.
    EXPECT_EQ(dark->Get<Lamp>()->bulbs, (std::vector<Handle<Object>>{dark->Find("Shade"), row->Find("Lamp 0")}));
}

TEST_F(ContentTest, AssetsLoadOnceAndReferToTemplates) {
    Write("recipes/roll.json", R"({"type": "Recipe", "title": "Roll", "steps": [1, 2, 3], "dish": "lamp"})");
    auto recipe = content->Load<Recipe>("recipes/roll");
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->title, "Roll");
    EXPECT_EQ(recipe->steps, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(recipe->dish);
    EXPECT_TRUE(recipe->dish->Instantiate());
    // Compares pointers: with or without the extension, the name must lead to the asset that is
    // already loaded.
    EXPECT_EQ(content->Load<Recipe>("recipes/roll.json"), recipe);
}

TEST_F(ContentTest, ErrorsNameFilePathAndField) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // The misspelt names are intended. A full message has the file, then a path with slashes and
    // zero-based indexes, then the reason: /steps/1 is the second step. Matching is by substring,
    // so some entries give just the reason.
    const Case cases[] = {
        {"bad/unknown.json", R"({"type": "Recipe", "titel": "x"})", "bad/unknown.json: /titel: unknown field 'titel'"},
        {"bad/type.json", R"({"type": "Recipe", "steps": [1, "two"]})", "bad/type.json: /steps/1: expected a number"},
        {"bad/whole.json", R"({"type": "Recipe", "steps": [1.5]})", "expected a whole number"},
        {"bad/ref.json",
         R"({"type": "Template", "root": {"components": [{"type": "Lamp", "shade": "Nowhere"}]}})",
         "bad/ref.json: /root/components/0/shade: no object at 'Nowhere'"},
        {"bad/component.json", R"({"type": "Template", "root": {"components": [{"type": "Lampp"}]}})",
         "unknown component type 'Lampp'"},
        {"bad/param.json", R"({"type": "Template", "root": {"name": "$nope"}})", "unknown parameter '$nope'"},
        {"bad/json.json", R"({"type": "Recipe", )", "not valid JSON"},
        {"bad/colour.json",
         R"({"type": "Template", "root": {"components": [{"type": "Lamp", "color": "mauve"}]}})",
         "'mauve' is not a palette colour"},
        {"bad/self.json", R"({"type": "Template", "root": {"use": "bad/self"}})", "uses itself"},
        {"bad/with.json", R"({"type": "Template", "root": {"use": "lamp", "with": {"hieght": 1}}})",
         "'lamp' has no parameter 'hieght'"},
    };
    for (const Case& c : cases) Write(c.file, c.text);
    for (const Case& c : cases) {
        EXPECT_EQ(content->Load(c.file), nullptr) << c.file;
        auto errors = content->TakeErrors();
        EXPECT_TRUE(AnyErrorMentions(errors, c.expected)) << c.file << " said: " << (errors.empty() ? "" : errors[0]);
    }
}

TEST_F(ContentTest, CheckAllLoadsEveryFile) {
    Write("a/fine.json", R"({"type": "Recipe", "title": "ok"})");
    Write("a/broken.json", R"({"type": "Recipe", "title": 3})");
    auto errors = content->CheckAll();
    // CheckAll also covers the palette and the lamp from SetUp, so exactly one error means that
    // those and a/fine.json passed.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("a/broken.json"), std::string::npos);
}

TEST_F(ContentTest, TemplateSourcesNeverWakeAndCopiesAreIndependent) {
    Handle<Object> a = content->Instantiate("lamp");
    Handle<Object> b = content->Instantiate("lamp");
    a->Get<Lamp>()->height = 99;
    EXPECT_FLOAT_EQ(b->Get<Lamp>()->height, 3.f);
    EXPECT_NE(a->Find("Shade"), b->Find("Shade"));
    // The second copy must not redirect the first one's handle, nor may it point at the template's
    // shade.
    EXPECT_EQ(a->Get<Lamp>()->shade, a->Find("Shade"));
}

}  // namespace

#include "platform/content/scene_loader.h"

namespace {

// Adds nothing; it gives the scene tests a suite name of their own.
class SceneTest : public ContentTest {};

TEST_F(SceneTest, LoadingAHeldSceneWaitsThenReplacesTheOldOne) {
    Write("scenes/boot.json", R"({"type": "Template", "root": {"children": [{"name": "Bar"}]}})");
    // The children of a scene's root become roots of the world, which is why Table and Lamp are
    // found by FindRoot below.
    Write("scenes/main.json", R"({"type": "Template", "root": {"children": [{"name": "Table"}, {"use": "lamp"}]}})");
    ASSERT_TRUE(SceneLoader::Load("scenes/boot"));
    Handle<Object> kept = world.Create("Kept");
    world.KeepAcrossLoads(kept);
    ASSERT_TRUE(world.FindRoot("Bar"));
    auto loading = SceneLoader::LoadAsync("scenes/main");
    // Loading goes on while activation is held back: progress stops at 0.9 and the old scene stays
    // in place, however many ticks pass.
    loading->AllowActivation(false);
    for (int i = 0; i < 5; ++i) world.Tick();
    EXPECT_FLOAT_EQ(loading->Progress(), 0.9f);
    EXPECT_TRUE(world.FindRoot("Bar"));
    EXPECT_FALSE(world.FindRoot("Table"));
    loading->AllowActivation(true);
    world.Tick();
    world.Tick();
    EXPECT_TRUE(loading->IsDone());
    EXPECT_FALSE(world.FindRoot("Bar"));
    ASSERT_TRUE(world.FindRoot("Table"));
    EXPECT_TRUE(world.FindRoot("Table")->ActiveInHierarchy());
    EXPECT_TRUE(world.FindRoot("Lamp"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneLoader::ActiveScene(), "scenes/main");
    // The new name marks the old object. After the reload a Table from the file must stand in its
    // place. No tick follows, so a reload asked for outside a frame has to take effect at once.
    world.FindRoot("Table")->SetName("Changed");
    ASSERT_TRUE(SceneLoader::ReloadActive());
    EXPECT_TRUE(world.FindRoot("Table"));
    EXPECT_FALSE(world.FindRoot("Changed"));
}

}  // namespace

#include "platform/content/text_table.h"

namespace {

TEST_F(ContentTest, TextTablesGiveTheRunningLanguagesTexts) {
    Write("texts/en.json", R"({"type": "TextTable", "language": "en", "texts": {"hello": "Hello"}})");
    Write("texts/zh-Hans.json", R"({"type": "TextTable", "language": "zh-Hans", "texts": {"hello": "你好"}})");
    // Remembered because the version must grow when the language changes, which lets a holder of
    // old texts notice.
    std::uint64_t before = texts::Version();
    ASSERT_TRUE(texts::SetLanguage("zh-Hans"));
    EXPECT_EQ(texts::Get("hello"), "你好");
    ASSERT_TRUE(texts::SetLanguage("en"));
    EXPECT_EQ(texts::Get("hello"), "Hello");
    EXPECT_GT(texts::Version(), before);
    EXPECT_EQ(texts::Get("missing"), "");
    // There is no table for this language, so the call reports failure.
    EXPECT_FALSE(texts::SetLanguage("fr"));
    EXPECT_EQ(texts::Language(), "en");  // A missing table changes nothing.
    // The text functions keep their state outside the fixture, so it would carry over into later
    // tests.
    texts::Reset();
}

}  // namespace

namespace {

struct Reloader : Component {
    bool reload = false;
    int after = 0;
    void Update() override {
        if (!reload) return;
        // Cleared before the call, so one request leads to one reload.
        reload = false;
        SceneLoader::ReloadActive();
        ++after;  // Still here: the old scene goes at the frame's end.
    }
};
HEARTH_COMPONENT(Reloader);

TEST_F(SceneTest, ReloadingFromInsideAFrameWaitsForTheFramesEnd) {
    Write("scenes/one.json", R"({"type": "Template", "root": {"children": [
        {"name": "Thing", "components": [{"type": "Reloader"}]}]}})");
    ASSERT_TRUE(SceneLoader::Load("scenes/one"));
    Handle<Object> thing = world.FindRoot("Thing");
    ASSERT_TRUE(thing);
    // A raw pointer, good only until the tick that reloads; the handle to the object is what can
    // still be asked afterwards.
    Reloader* reloader = thing->Get<Reloader>();
    world.Tick();
    reloader->reload = true;
    world.Tick();
    EXPECT_FALSE(thing);  // Replaced after the frame.
    Handle<Object> fresh = world.FindRoot("Thing");
    ASSERT_TRUE(fresh);
    // The same name and place in the file, but a new object: the old handle must not come to mean
    // the replacement.
    EXPECT_NE(fresh, thing);
}

}  // namespace

namespace {

TEST_F(ContentTest, TemplateSourcesStayOutOfSearches) {
    Handle<Object> lamp = content->Instantiate("lamp");
    ASSERT_TRUE(lamp);
    // One lamp was instantiated, so a count of one shows that the template's own copy is left out,
    // even with true passed to the search.
    EXPECT_EQ(world.FindAll<Lamp>(true).size(), 1u);
    EXPECT_FALSE(world.FindRoot("[templates]"));
}

}  // namespace
