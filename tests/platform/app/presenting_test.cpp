/*
 * Runs a real engine end to end: small JSON content files go into a temporary folder, are
 * instantiated by file name and ticked, and the captured picture or the input state is checked.
 * One engine, with its world and input queue, serves the whole suite. The first test leaves its
 * scene standing, so in a full run later tests share the world with its blue box and green label;
 * those that bring a canvas give it a sorting order of 50 or more, and they destroy what they add.
 * Pictures are 270 x 480, so four UI units make one pixel.
 */
#include "platform/app/engine.h"
#include "platform/input/input_queue.h"
#include "platform/screen/world_label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace hearth;
namespace fs = std::filesystem;

namespace {

/// Counts pixels near a colour in a rectangle of the picture (top-left origin, pixels).
int CountNear(const Image& image, Color wanted, int x0, int y0, int x1, int y1, float tolerance = 0.12f) {
    int count = 0;
    // Clamped to the picture, with x1 and y1 exclusive, so a rectangle reaching past an edge
    // counts just the pixels that exist.
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
            Color c = image.At(x, y);
            // Each colour channel must be within the tolerance by itself; alpha is not compared.
            // On a white background a search for red finds nothing, since green and blue are off
            // by 1.
            if (std::abs(c.r - wanted.r) < tolerance && std::abs(c.g - wanted.g) < tolerance &&
                std::abs(c.b - wanted.b) < tolerance)
                ++count;
        }
    return count;
}

// The engine and folder are static, so state left by one test is visible to the next one in the
// same process.
class ScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("screen-test-" + std::to_string(::getpid()));
        fs::create_directories(root);
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the engine reads it. The white clear colour matches none of the colours counted later.
        std::ofstream(root / "scene.json") << R"({"type": "Template", "root": {"children": [
            {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "SceneCamera", "clearColor": "#FFFFFF"}]},
            {"name": "Sign", "position": [0, -2, 0], "components": [
                {"type": "WorldLabel", "text": "HELLO", "fontSize": 1.2, "color": "#FF0000"}]},
            {"name": "HUD", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}],
             "children": [
                {"name": "Box", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                     "sizeDelta": [300, 200]},
                    {"type": "Image", "color": "#0000FF"}]},
                {"name": "Words", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [0, 300]},
                    {"type": "Label", "text": "开始 Cook", "fontSize": 160, "color": "#00A000"}]}]}]}})";
        EngineOptions options = ToolOptions({270, 480});
        options.contentRoot = root.string();
        std::string error;
        // release() gives up the unique_ptr's ownership, so no destructor runs when this function
        // returns.
        engine = Engine::Create(options, &error).release();
        ASSERT_NE(engine, nullptr) << error;
    }
    // The engine stays for the whole run: closing the GL driver leaves allocations that leak checks would report.
    static void TearDownTestSuite() { fs::remove_all(root); }
    // Tests add their own files here while the engine is running; the file name without .json is
    // the name used to instantiate or refer to it.
    static inline fs::path root;
    static inline Engine* engine = nullptr;
};

TEST_F(ScreenTest, UiImagesLabelsAndWorldLabelsReachTheScreen) {
    ASSERT_TRUE(engine->GetContent().Instantiate("scene"));
    engine->Tick(false, false);
    Image image = engine->Capture();
    // The pixel rectangles below hold for this width only, hence a fatal check.
    ASSERT_EQ(image.width, 270);
    // The blue box in the top left corner: 300 x 200 units of 1080 x 1920 is 75 x 50 pixels.
    EXPECT_GT(CountNear(image, {0, 0, 1, 1}, 0, 0, 70, 45), 70 * 45 * 9 / 10);
    // Starts 15 pixels right of and 10 below the box's corner at (75, 50), so a box drawn too
    // large or in the wrong place shows up.
    EXPECT_EQ(CountNear(image, {0, 0, 1, 1}, 90, 60, 270, 480), 0);
    // The green label across the middle, the red world label below it.
    EXPECT_GT(CountNear(image, {0, 0.63f, 0, 1}, 0, 200, 270, 280, 0.2f), 150);
    // The green label's rectangle is 300 units high, 75 pixels around row 240, so it stays within
    // rows 200 to 280 and the sign is sought below. Thin strokes with blended edges cover little
    // area, hence the low count and wider tolerance.
    EXPECT_GT(CountNear(image, {1, 0, 0, 1}, 0, 280, 270, 400, 0.2f), 150);
    // The sign stands at y = -2 in the world; red in the upper rows would mean the picture is
    // upside down.
    EXPECT_EQ(CountNear(image, {1, 0, 0, 1}, 0, 0, 270, 200, 0.2f), 0);
}

}  // namespace

#include "platform/ui/button.h"

namespace {

// Pointer positions are in the 1080 x 1920 units of the canvas, not in picture pixels: (540, 960)
// is the centre. The button spans 340 to 740 across and 860 to 1060 down, so (100, 100) misses it.
TEST_F(ScreenTest, APointerPressAndReleaseClicksAButtonThroughTheEngine) {
    std::ofstream(root / "button.json") << R"({"type": "Template", "root": {"name": "Menu",
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 50}, {"type": "CanvasScaler"}],
        "children": [{"name": "Go", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [400, 200]},
            {"type": "Image", "color": "#6CC84A"}, {"type": "Button"}]}]}})";
    Handle<Object> menu = engine->GetContent().Instantiate("button");
    ASSERT_TRUE(menu);
    int clicks = 0;
    ui::Button* button = menu->Find("Go")->Get<ui::Button>();
    ASSERT_NE(button, nullptr);
    // The lambda holds a reference to a local variable, so the menu must be gone before the test
    // returns.
    button->onClick.Subscribe(nullptr, [&] { ++clicks; });
    engine->Tick(false, false);
    engine->Input().PointerDown({540, 960});
    engine->Input().PointerUp({540, 960});  // A tap within one frame still reads as down, then up.
    engine->Tick(false, false);
    // Both events were queued before the tick, yet it handled just the press; the release waits
    // for the next tick, which makes the click.
    EXPECT_EQ(clicks, 0);
    engine->Tick(false, false);
    EXPECT_EQ(clicks, 1);
    engine->Input().PointerDown({100, 100});  // Beside the button.
    engine->Tick(false, false);
    engine->Input().PointerUp({100, 100});
    engine->Tick(false, false);
    EXPECT_EQ(clicks, 1);
    // The next test taps the same spot with the same sorting order, so a menu left here could take
    // its taps. The extra tick gives the engine a frame without it.
    World::Current().Destroy(menu);
    engine->Tick(false, false);
}

// Follows one press that begins before the hold and ends during it, then one that begins during
// the hold and ends after it. The UI must count both as clicks.
TEST_F(ScreenTest, WhileTheGameInputIsHeldTheUiStillGetsThePointerAndTheGameSeesNothing) {
    std::ofstream(root / "held.json") << R"({"type": "Template", "root": {"name": "Menu",
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 50}, {"type": "CanvasScaler"}],
        "children": [{"name": "Go", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [400, 200]},
            {"type": "Image", "color": "#6CC84A"}, {"type": "Button"}]}]}})";
    Handle<Object> menu = engine->GetContent().Instantiate("held");
    ASSERT_TRUE(menu);
    int clicks = 0;
    menu->Find("Go")->Get<ui::Button>()->onClick.Subscribe(nullptr, [&] { ++clicks; });
    engine->Tick(false, false);
    engine->Input().PointerDown({540, 960});
    engine->Tick(false, false);
    EXPECT_TRUE(input::ThisTick().down);
    // The hold is global and would outlast this test. The checks up to its end are non-fatal, so a
    // failure among them cannot skip the call that lifts it.
    input::HoldGameInput(true);
    engine->Input().PointerUp({540, 960});
    engine->Input().Back();
    engine->Tick(false, false);
    EXPECT_TRUE(input::ThisTick().released) << "what the game held is let go";
    // Back was queued along with the release, but the game gets only the release, which ends the
    // press it already knew about.
    EXPECT_FALSE(input::ThisTick().back);
    engine->Tick(false, false);
    EXPECT_EQ(clicks, 1) << "the UI still saw the tap";
    engine->Input().PointerDown({540, 960});
    engine->Tick(false, false);
    // A press that starts during the hold is hidden from the game entirely, unlike the earlier
    // one.
    EXPECT_FALSE(input::ThisTick().pressed);
    EXPECT_FALSE(input::ThisTick().down);
    input::HoldGameInput(false);
    // The UI saw the press during the hold, so this release completes a second click.
    engine->Input().PointerUp({540, 960});
    engine->Tick(false, false);
    engine->Tick(false, false);
    EXPECT_EQ(clicks, 2);
    World::Current().Destroy(menu);
    engine->Tick(false, false);
}

}  // namespace

#include "platform/graphics/mesh_renderer.h"

namespace {

TEST_F(ScreenTest, TheClipPlaneShaderCutsAwayOneSide) {
    // The plane's xyz is a normal and w an offset. With (1, 0, 0, 0), a point at x = -3 gives -3
    // and is discarded, while x = 3 gives 3 and stays. The uniform names must match the strings
    // set on the renderer below.
    std::ofstream(root / "shaders_clip.json") << R"({"type": "Shader", "model": "Lit",
        "declarations": "uniform float _UseClipPlan;\nuniform vec4 _ClipPlane;",
        "surface": "if (_UseClipPlan > 0.5 && dot(_ClipPlane.xyz, s.worldPosition) + _ClipPlane.w < 0.0) discard;"})";
    std::ofstream(root / "red.json") << R"({"type": "Material", "shader": "shaders_clip", "color": "#FF0000"})";
    // The normal points towards the camera at z = -10, so the wall shows its front.
    std::ofstream(root / "quad.json") << R"({"type": "Mesh", "parts": [{"type": "Plane", "size": [20, 20], "normal": [0, 0, -1]}]})";
    std::ofstream(root / "cut.json") << R"({"type": "Template", "root": {"children": [
        {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "SceneCamera", "clearColor": "#FFFFFF"}]},
        {"name": "Wall", "components": [{"type": "MeshFilter", "mesh": "quad"},
                                        {"type": "MeshRenderer", "materials": ["red"], "receiveShadows": false}]}]}})";
    Handle<Object> scene = engine->GetContent().Instantiate("cut");
    ASSERT_TRUE(scene);
    MeshRenderer* wall = scene->Find("Wall")->Get<MeshRenderer>();
    // The shader cuts only above 0.5; left at zero, the switch would keep the whole wall.
    wall->Properties().SetFloat("_UseClipPlan", 1.f);
    wall->Properties().SetVector("_ClipPlane", Vec4(1, 0, 0, 0));  // Keep x >= 0: the right half of the picture.
    engine->Tick(false, false);
    Image image = engine->Capture();
    // The cut falls at column 135, and both rectangles keep 15 pixels away from it. The material
    // is lit, so its red may be shaded, hence the wide tolerance; the first test's green label may
    // also cross these rows.
    EXPECT_GT(CountNear(image, {1, 0, 0, 1}, 150, 200, 260, 280, 0.35f), 500);
    EXPECT_EQ(CountNear(image, {1, 0, 0, 1}, 10, 200, 120, 280, 0.35f), 0);
    World::Current().Destroy(scene);
    engine->Tick(false, false);
}

}  // namespace

#include "platform/render/texture.h"
#include "platform/screen/ui_presenter.h"
#include "platform/ui/raw_image.h"

namespace {

TEST_F(ScreenTest, APictureMadeAtRunTimeShowsInTheRawImagesThatNameIt) {
    std::ofstream(root / "photo.json") << R"({"type": "Template", "root": {"name": "Post",
        "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 60}, {"type": "CanvasScaler"}],
        "children": [{"name": "Photo", "components": [
            {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 400]},
            {"type": "RawImage", "texture": "made/photo"}]}]}})";
    // No texture has the name "made/photo" yet, so the image must pick it up after it was created.
    Handle<Object> post = engine->GetContent().Instantiate("photo");
    ASSERT_TRUE(post);
    UiPresenter* presenter = UiPresenter::Current();
    ASSERT_NE(presenter, nullptr);
    std::vector<std::uint8_t> red(4 * 4 * 4);
    // Sets the red and alpha bytes of each four-byte pixel; green and blue stay zero, giving
    // opaque red.
    for (std::size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
    presenter->SetTexture("made/photo", Texture::FromPixels(4, 4, TextureFormat::Rgba8, red));
    engine->Tick(false, false);
    // 400 units are 100 pixels, so 95 stays inside the edge. The first test's blue box covers 75 x
    // 50 pixels of this corner; were it on top, at most 5275 of 9025 pixels could be red, short of
    // the 8122 needed.
    EXPECT_GT(CountNear(engine->Capture(), {1, 0, 0, 1}, 0, 0, 95, 95), 95 * 95 * 9 / 10);

    // Done while the RawImage still names the picture, so the check covers a name that has lost
    // its texture.
    presenter->SetTexture("made/photo", nullptr);
    engine->Tick(false, false);
    EXPECT_EQ(CountNear(engine->Capture(), {1, 0, 0, 1}, 0, 0, 95, 95), 0) << "a forgotten picture is not drawn";
    World::Current().Destroy(post);
    engine->Tick(false, false);
}

}  // namespace

namespace {

TEST_F(ScreenTest, ACamerasPictureKeepsItsSeeThroughPartsAsBrightAsTheyWereDrawn) {
    // A half-clear white pane fills a camera's picture over a clear of nothing; shown over black, it is mid grey.
    // Taken as a plain picture, its colour, already weighed by its alpha while drawn, would be weighed again: darker.
    std::ofstream(root / "pane.json") << R"({"type": "Material", "shader": "unlit", "color": [1, 1, 1, 0.5], "blend": "AlphaBlend"})";
    std::ofstream(root / "pane_mesh.json") << R"({"type": "Mesh", "parts": [{"type": "Plane", "size": [40, 40], "normal": [0, 0, -1]}]})";
    // Lens and pane sit at y = -500, far from the objects around the origin, so neither gets into
    // the other's view. Black comes before Photo because later children are drawn on top.
    std::ofstream(root / "see_through.json") << R"({"type": "Template", "root": {"name": "See through", "children": [
        {"name": "Lens", "position": [0, -500, -10], "components": [{"type": "SceneCamera", "clearColor": [0, 0, 0, 0],
            "depth": 10, "shadows": false, "renderTexture": "test/see_through", "renderTextureSize": [64, 64]}]},
        {"name": "Pane", "position": [0, -500, 0], "components": [{"type": "MeshFilter", "mesh": "pane_mesh"},
            {"type": "MeshRenderer", "materials": ["pane"], "castShadows": false, "receiveShadows": false}]},
        {"name": "Post", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 70}, {"type": "CanvasScaler"}],
         "children": [
            {"name": "Black", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 400]},
                {"type": "Image", "color": "#000000"}]},
            {"name": "Photo", "components": [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 400]},
                {"type": "RawImage", "texture": "test/see_through"}]}]}]}})";
    Handle<Object> scene = engine->GetContent().Instantiate("see_through");
    ASSERT_TRUE(scene);
    // With two ticks, the captured frame follows one in which the lens has already drawn,
    // whichever of camera and UI goes first.
    engine->Tick(false, false);
    engine->Tick(false, false);
    const Image image = engine->Capture();
    // The middle of the photo, which is 100 x 100 pixels.
    const Color middle = image.At(50, 50);
    // White at half alpha is stored as 0.5 and stays 0.5 over black. Weighed by alpha again it
    // would be 0.25, well outside the tolerance.
    EXPECT_NEAR(middle.r, 0.5f, 0.12f) << middle.g << " " << middle.b;
    World::Current().Destroy(scene);
    engine->Tick(false, false);
}

}  // namespace
