/*
 * Drives the console the way a user would: a command is registered and run by its menu path, and
 * the tests follow the stack of views, the visibility events and the text in the categories. The
 * last test draws the overlay over a rendered frame and reads the pixels back. The tests share one
 * Console instance, so the fixture resets it before and after each of them.
 */
#include "platform/console/console.h"
#include "platform/console/console_overlay.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

#include <gtest/gtest.h>

using namespace hearth;

namespace {

// A command that owns one view and pushes that same view on each run, so the test can tell a
// repeated push from a new page.
struct Counting : ConsoleCommand {
    std::shared_ptr<ConsoleView> view = std::make_shared<ConsoleView>("Counting");
    int runs = 0;
    bool stayOpen = true;
    std::string MenuPath() const override { return "Game/Counting"; }
    void Execute(Console& console) override {
        // True on the first run only. Without the check, a second run would add another button and
        // input to the view.
        if (runs++ == 0) view->Category("Numbers").Button("Add", [] {}, "right").TextInput("Value", "3", [](auto&) {});
        console.Push(view);
        // Set on each run, because the test changes stayOpen between runs to see the console
        // close.
        keepOpen = stayOpen;
    }
};

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override { Console::Instance().Reset(); }
    void TearDown() override { Console::Instance().Reset(); }
};

TEST_F(ConsoleTest, CommandsBuildTheirPageOnceAndKeepTheConsoleOpen) {
    Console& console = Console::Instance();
    auto command = std::make_shared<Counting>();
    console.Register(command);
    std::vector<bool> seen;
    // The listener writes to a local vector by reference, so it must not be called after this test
    // has returned.
    console.OnVisibilityChanged.Subscribe(nullptr, [&](bool v) { seen.push_back(v); });
    console.Show();
    EXPECT_TRUE(console.Run("Game/Counting"));
    EXPECT_TRUE(console.IsVisible());
    EXPECT_EQ(console.Depth(), 1u);
    console.Run("Game/Counting");
    EXPECT_EQ(console.Depth(), 1u);  // The same view is not pushed twice.
    EXPECT_EQ(command->view->Categories().size(), 1u);
    command->stayOpen = false;
    console.Run("Game/Counting");
    EXPECT_FALSE(console.IsVisible());
    // Show raised the true and the last run the false. The two runs that kept the console open
    // must not raise an event.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(console.Run("Game/Nothing"));
}

TEST_F(ConsoleTest, ViewsRebuildTheirCategories) {
    ConsoleView view("Level");
    view.Category("Current Level").Text("Number: 1");
    view.Category("Other");
    // The old text goes with its category, so the text added next is the first widget rather than
    // the second.
    view.RemoveCategory("Current Level");
    view.Category("Current Level").Text("Number: 2");
    ASSERT_EQ(view.Categories().size(), 2u);
    EXPECT_EQ(view.FindCategory("Current Level")->widgets[0].text, "Number: 2");
}

TEST_F(ConsoleTest, TheOverlayDrawsOverTheFrameAndTakesThePointer) {
    // One window for the whole run: the GL driver keeps allocations of a closed context that leak checks would
    // report as ours.
    static std::string error;
    // release() gives up ownership, so no destructor closes the window, and being static it is
    // created once. The renderer below is kept the same way.
    static Window* window = Window::Create({"console test", 360, 640, true, false, false}, &error).release();
    ASSERT_TRUE(window) << error;
    static Renderer* renderer = new Renderer(*window);
    Console& console = Console::Instance();
    console.Register(std::make_shared<Counting>());
    ConsoleOverlay overlay(console);
    Viewport viewport = Viewport::Fit(window->DrawableSize());
    InputTick tick;
    tick.position = {540, 1500};  // Over the console, which fills the top of the screen.
    EXPECT_FALSE(overlay.Update(tick, viewport, window->DrawableSize()));  // Hidden: nothing taken.
    console.Show();
    bool captured = false;
    // Just the last of the three updates decides, which leaves the overlay two frames to settle
    // after Show.
    for (int i = 0; i < 3; ++i) captured = overlay.Update(tick, viewport, window->DrawableSize());
    EXPECT_TRUE(captured);
    Camera clear;
    // A white frame makes the dark console easy to tell from what lies around it.
    clear.clearColor = Color(1, 1, 1, 1);
    renderer->BeginFrame();
    renderer->Render(clear);
    // Drawn after the scene and before EndFrame, so it lies on top within the same frame.
    overlay.Draw(*renderer, window->DrawableSize());
    renderer->EndFrame();
    Image image = window->ReadPixels();
    // Both points sit in the middle column; rows count from the top, so row 150 is in the console
    // and row 600 near the bottom of the 640-pixel window.
    Color inside = image.At(180, 150);
    Color outside = image.At(180, 600);
    EXPECT_LT(inside.r, 0.6f);   // The dark console.
    EXPECT_GT(outside.r, 0.95f);  // The frame below it.
}

}  // namespace
