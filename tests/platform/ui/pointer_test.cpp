/*
 * Plays scripted pointer ticks against a small UI and compares the events that come out, in order
 * and frame by frame. The tests share one scene, a button holding a label plus an area without
 * handlers, and a recorder on the button turns its callbacks into strings in a journal. The
 * fixture's tick helper feeds one pointer frame and runs one world frame, so the frame number read
 * after a tick is the one stamped on that tick's entries. Other tests skip the journal and ask
 * directly which object lies under a point.
 */
#include "platform/ui/label.h"
#include "platform/ui/rect_mask.h"
#include "ui_fixture.h"

using namespace hearth;
using namespace hearth::ui;
using namespace hearth::ui::testing;

namespace {

// Lives at namespace scope and so outlasts each fixture; SetUp has to clear it, or entries of one
// test would show up in the next.
std::vector<std::string> journal;

/// Writes every pointer event it hears as "tag.event@frame".
struct Recorder : Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  PointerEnterHandler,
                  PointerExitHandler,
                  BeginDragHandler,
                  DragHandler,
                  EndDragHandler,
                  DropHandler,
                  ScrollHandler {
    std::string tag = "r";
    std::vector<Vec2> dragDeltas;
    // Stamps the frame at the moment of the call, so an event that comes a tick late gives a
    // different string. With the tag "button", a press heard in frame 7 becomes "button.down@7".
    void Note(const char* what) {
        journal.push_back(tag + "." + what + "@" + std::to_string(World::Current().FrameCount()));
    }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent& e) override {
        Note("drag");
        // The journal string carries no motion, so deltas are kept beside it, one for each "drag"
        // entry and in the same order.
        dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }
    void OnScroll(const PointerEvent&) override { Note("scroll"); }
};

using Journal = std::vector<std::string>;

class PointerTest : public UiTest {
protected:
    void SetUp() override {
        journal.clear();
        canvas = MakeCanvas();
        // A button in the middle with a label inside, and a plain area with no handlers above it.
        button = MakeImage("button", canvas, Vec2(0.5f), {0, 0}, {200, 200});
        recorder = &button->Add<Recorder>();
        recorder->tag = "button";
        label = MakeElement("label", button);
        // Stretched over the whole button, the label is what a hit at the centre finds, so events
        // have to climb to the parent to reach the recorder.
        RectOf(*label)->Stretch();
        label->Add<Label>().text = "Go";
        area = MakeImage("area", canvas, Vec2(0.5f), {0, 400}, {400, 200});
        world.Tick();  // Drawn once, so that hits know where things are.
        // Drops whatever was noted during the build and the first draw; expected journals then
        // start at the test's own first tick.
        journal.clear();
    }
    std::uint64_t F() const { return world.FrameCount(); }
    // The "button." prefix must match the tag given in SetUp.
    std::string At(const char* what, std::uint64_t frame) {
        return std::string("button.") + what + "@" + std::to_string(frame);
    }

    Handle<Object> canvas, button, label, area;
    Recorder* recorder = nullptr;
    // Screen units, with y upwards. The button covers 440 to 640 by 860 to 1060; the area's centre
    // is 400 higher, at 960 + 400 = 1360.
    const Vec2 centre{540, 960};
    const Vec2 inArea{540, 1360};
};

TEST_F(PointerTest, ATapOnALabelClicksItsButtonWithUpBeforeClickOnTheNextTick) {
    Tick(centre + Vec2(10, 0), true);
    std::uint64_t press = F();
    Tick(centre + Vec2(10, 0), false, true);
    // The exit closes the list because a lifted touch no longer hovers, even though its last
    // position is over the button.
    EXPECT_EQ(journal, (Journal{At("enter", press), At("down", press), At("up", press + 1), At("click", press + 1),
                                At("exit", press + 1)}));
    EXPECT_EQ(ui.Events().HitAt(centre), label) << "the label itself is hit; its button takes the events";
}

TEST_F(PointerTest, AReleaseInTheTickOfItsPressArrivesOnTheNextTick) {
    Tick(centre, true, true);
    std::uint64_t press = F();
    EXPECT_EQ(journal, (Journal{At("enter", press), At("down", press)}));
    // This frame has no release flag: the up and click come from the release held back in the tick
    // before.
    Tick(centre);
    EXPECT_EQ(journal, (Journal{At("enter", press), At("down", press), At("up", press + 1), At("click", press + 1),
                                At("exit", press + 1)}));
}

TEST_F(PointerTest, MotionBeyondTheThresholdDragsOncePerTickAndCancelsTheClick) {
    ui.Events().dragThreshold = 20.f;
    Tick(centre, true);
    std::uint64_t press = F();
    Tick(centre + Vec2(10, 0));  // Within the threshold: nothing yet.
    Tick(centre + Vec2(30, 0));  // Beyond: the drag begins, with this tick's motion.
    Tick(centre + Vec2(30, 0));  // No motion: no drag event.
    Tick(centre + Vec2(45, 5));
    Tick(centre + Vec2(45, 5), false, true);
    // No click follows a drag. The drop lands on the button itself, since the pointer is still
    // over it, and comes between up and end.
    EXPECT_EQ(journal, (Journal{At("enter", press), At("down", press), At("begin", press + 2), At("drag", press + 2),
                                At("drag", press + 4), At("up", press + 5), At("drop", press + 5), At("end", press + 5),
                                At("exit", press + 5)}));
    ASSERT_EQ(recorder->dragDeltas.size(), 2u);
    // The first delta is the motion since the previous tick, 30 - 10 = 20, not the 30 travelled
    // since the press. The second is 45 - 30 = 15 across and 5 up.
    ExpectNear(recorder->dragDeltas[0], {20, 0});
    ExpectNear(recorder->dragDeltas[1], {15, 5});
}

TEST_F(PointerTest, EnterFiresOnTouchDownAndOnSlidingInExitOnSlidingOutAndLifting) {
    ui.Events().dragThreshold = 10000.f;  // Only hovering here.
    Tick(inArea, true);                   // Down on an area without handlers.
    Tick(centre);                         // Slide onto the button.
    std::uint64_t in = F();
    Tick(inArea);  // And off.
    Tick(centre);
    Tick(centre, false, true);  // Lifting over it: no click, the press was elsewhere.
    // The press landed on the area, so the button hears no down, up or click; only the hover
    // follows the finger.
    EXPECT_EQ(journal, (Journal{At("enter", in), At("exit", in + 1), At("enter", in + 2), At("exit", in + 3)}));
}

TEST_F(PointerTest, AClickNeedsTheReleaseOverThePressedElement) {
    ui.Events().dragThreshold = 10000.f;
    Tick(centre, true);
    Tick(inArea);
    Tick(inArea, false, true);
    // F() is the frame of the release, the one in which a click would have been noted.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), At("click", F())), 0);
    EXPECT_EQ(journal.back(), At("up", F())) << "up still reaches the pressed element";
}

TEST_F(PointerTest, UnderTheLockUpAndDragReachThePressedElementButNothingNewIsHit) {
    Tick(centre, true);
    std::uint64_t press = F();
    // The lock falls between press and drag. What has begun must still finish, but no target is
    // looked up, so the list below has no "drop", unlike a drag released over the button without
    // the lock.
    ui.Events().SetLocked(true);
    Tick(centre + Vec2(50, 0));
    Tick(centre + Vec2(50, 0), false, true);
    EXPECT_EQ(journal, (Journal{At("enter", press), At("down", press), At("begin", press + 1), At("drag", press + 1),
                                At("up", press + 2), At("end", press + 2), At("exit", press + 2)}));
    journal.clear();
    Tick(centre, true);
    Tick(centre, false, true);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(ui.Events().IsPointerOverUi()) << "3D input still keeps off the UI under the lock";
    ui.Events().SetLocked(false);
    Tick(centre, true);
    EXPECT_EQ(journal.back(), At("down", F()));
}

TEST_F(PointerTest, LosingFocusReleasesThePointerWithoutAClick) {
    Tick(centre, true);
    std::uint64_t press = F();
    Tick(centre + Vec2(40, 0));
    // Carries no release flag; losing focus alone must end the press and the drag, with neither a
    // click nor a drop.
    PointerFrame lost;
    lost.position = centre + Vec2(40, 0);
    lost.focusLost = true;
    Tick(lost);
    EXPECT_EQ(journal, (Journal{At("enter", press), At("down", press), At("begin", press + 1), At("drag", press + 1),
                                At("up", press + 2), At("end", press + 2), At("exit", press + 2)}));
    EXPECT_FALSE(ui.Events().PointerDown());
    Tick(centre + Vec2(40, 0), false, true);  // The platform's late release finds nothing pressed.
    EXPECT_EQ(journal.size(), 7u);
}

TEST_F(PointerTest, LaterSiblingsAndHigherCanvasesAreHitFirst) {
    Handle<Object> cover = MakeImage("cover", canvas, Vec2(0.5f), {0, 0}, {100, 100});
    world.Tick();
    EXPECT_EQ(ui.Events().HitAt(centre), cover);
    // The cover was created last and so lay on top; as first sibling it goes behind the button,
    // whose label is hit again.
    cover->SetAsFirstSibling();
    world.Tick();
    EXPECT_EQ(ui.Events().HitAt(centre), label);

    Handle<Object> popup = MakeCanvas("popup", 5);
    Handle<Object> dim = MakeImage("dim", popup, Vec2(0.5f), {0, 0}, {50, 50});
    world.Tick();
    EXPECT_EQ(ui.Events().HitAt(centre), dim);
    popup->Get<Canvas>()->SetReceivesPointer(false);  // Its pointer is switched off: hits fall through.
    // Asked without a tick in between, so the switch must count at once, while the changes of
    // order here get a tick first.
    EXPECT_EQ(ui.Events().HitAt(centre), label);
    popup->Get<Canvas>()->SetReceivesPointer(true);
    // The popup takes the pointer again, but -1 sorts below the first canvas's 0, so it still
    // loses.
    popup->Get<Canvas>()->SetSortingOrder(-1);
    world.Tick();
    EXPECT_EQ(ui.Events().HitAt(centre), label);
    EXPECT_FALSE(ui.Events().HitAt({10, 10})) << "nothing there";
}

TEST_F(PointerTest, WhatTakesHitsIsTheGraphicsFlagAndTheGroupsNotItsAlpha) {
    Handle<Object> top = MakeImage("top", canvas, Vec2(0.5f), {0, 0}, {100, 100});
    Image& image = *top->Get<Image>();
    image.color.a = 0.f;
    world.Tick();
    EXPECT_EQ(ui.Events().HitAt(centre), top) << "an invisible image takes hits";
    image.raycastTarget = false;
    world.Tick();
    EXPECT_EQ(ui.Events().HitAt(centre), label);
    // A group that does not block raycasts lets the pointer through everything below it.
    button->Add<CanvasGroup>().blocksRaycasts = false;
    world.Tick();
    // The group sits on the button, so it lets the pointer through both the button's own image and
    // the label beneath it in the tree.
    EXPECT_FALSE(ui.Events().HitAt(centre));
    EXPECT_FALSE(ui.Events().IsPointerOverUi());
}

TEST_F(PointerTest, AMaskClipsHitsToItsRectangle) {
    Handle<Object> view = MakeElement("view", canvas, Vec2(0.5f), {0, -300}, {200, 100});
    view->Add<RectMask>();
    Handle<Object> tall = MakeImage("tall", view, Vec2(0.5f), {0, 0}, {200, 400});
    world.Tick();
    // The mask is centred at 960 - 300 = 660 and covers y from 610 to 710, the image from 460 to
    // 860. The second point, at 780, is inside the image only, and still below the button's edge
    // at 860.
    EXPECT_EQ(ui.Events().HitAt({540, 660}), tall);
    EXPECT_FALSE(ui.Events().HitAt({540, 660 + 120})) << "outside the mask, though inside the image";
}

TEST_F(PointerTest, TheNearestHandlerWinsEachKindOnItsOwn) {
    // The label gets a click handler of its own: clicks stop there, while down and up still go up to the button.
    struct ClickOnly : Component, PointerClickHandler {
        int clicks = 0;
        void OnPointerClick(const PointerEvent&) override { ++clicks; }
    };
    ClickOnly& own = label->Add<ClickOnly>();
    Tick(centre, true);
    std::uint64_t press = F();
    Tick(centre, false, true);
    EXPECT_EQ(own.clicks, 1);
    // The click is missing here because the label took it; each kind of event looks for its
    // handler separately.
    EXPECT_EQ(journal, (Journal{At("enter", press), At("down", press), At("up", press + 1), At("exit", press + 1)}));
    // A disabled handler is skipped.
    own.SetEnabled(false);
    Tick(centre, true);
    Tick(centre, false, true);
    EXPECT_EQ(journal.back(), At("exit", F()));
    // With the label's handler disabled, the click climbs on to the button.
    EXPECT_EQ(journal[journal.size() - 2], At("click", F()));
}

TEST_F(PointerTest, AFailingHandlerEndsOnlyItself) {
    struct Throws : Component, PointerDownHandler {
        void OnPointerDown(const PointerEvent&) override { throw DeadHandle("gone"); }
    };
    button->Add<Throws>();
    Tick(centre, true);
    Tick(centre, false, true);
    // The exception is counted by the world instead of escaping the tick, and the press still
    // holds, so the release gives its click.
    EXPECT_EQ(world.CallbackErrors(), 1u);
    EXPECT_EQ(journal.back(), At("exit", F()));
    EXPECT_EQ(journal[journal.size() - 2], At("click", F()));
}

TEST_F(PointerTest, ScrollAndBackGoWhereTheyShould) {
    int backs = 0;
    ui.Events().onBack.Subscribe(nullptr, [&] { ++backs; });
    PointerFrame frame;
    frame.position = centre;
    frame.scroll = {0, 1};
    frame.back = true;
    Tick(frame);
    // The pointer is over the button, yet no "enter" is noted: without a press, the position alone
    // does not count as hovering.
    EXPECT_EQ(journal, (Journal{At("scroll", F())}));
    EXPECT_EQ(backs, 1);
}

}  // namespace
