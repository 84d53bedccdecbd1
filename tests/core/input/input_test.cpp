// The finger's relays and the held-object mover.

#include "core/camera/eye.h"
#include "core/input/drager.h"
#include "core/input/input_handler.h"
#include "core/input/mover.h"

#include "platform/graphics/scene_camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

using hearth::ui::PointerEvent;

// Raises pointer and drag events by hand and checks who hears them and what the held object does.
// The relay test calls the handlers of two components and counts the calls that reach the
// subscribers. The mover tests raise the shared drag event directly and tick the world, since a
// drag only shifts the target point and the object follows over the frames. The events of
// InputHandler and the switch on Drager are static, while the events of a Drager belong to that
// object.
TEST(InputRelays, RaiseTheirEventsAndTheDragSwitchStopsOnlyDrags) {
    hearth::World world;
    InputHandler& input = world.Create("Catcher")->Add<InputHandler>();
    std::vector<bool> dives;
    auto id = InputHandler::OnDive.Subscribe(nullptr, [&](bool down) { dives.push_back(down); });
    InputHandler::OnDive.Subscribe(nullptr, [&](bool down) { dives.push_back(down); });  // twice: called twice
    input.OnPointerDown({});
    // The id names one subscription, so the equal second one still hears the release: two calls
    // for the press and one for the release.
    InputHandler::OnDive.Unsubscribe(id);
    input.OnPointerUp({});
    EXPECT_EQ(dives, (std::vector<bool>{true, true, false}));
    int clicks = 0;
    InputHandler::OnClickEvent.Subscribe(nullptr, [&](const PointerEvent&) { ++clicks; });
    input.OnPointerClick({});
    EXPECT_EQ(clicks, 1);

    Drager& drager = world.Create("Room swipe")->Add<Drager>();
    int drags = 0, presses = 0;
    drager.OnDragEvent.Subscribe(nullptr, [&](const PointerEvent&) { ++drags; });
    drager.OnPointerDownEvent.Subscribe(nullptr, [&](const PointerEvent&) { ++presses; });
    drager.OnBeginDragEvent.Subscribe(nullptr, [&](const PointerEvent&) { ++drags; });
    drager.OnEndDragEvent.Subscribe(nullptr, [&](const PointerEvent&) { ++drags; });
    Drager::dragable = false;
    drager.OnBeginDrag({});
    drager.OnDrag({});
    drager.OnEndDrag({});
    // The switch holds back begin, move and end, but a press still passes.
    drager.OnPointerDown({});
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(presses, 1);
    Drager::dragable = true;
    drager.OnDrag({});
    EXPECT_EQ(drags, 1);
}

class MoverTest : public ::testing::Test {
protected:
    // The camera looks straight down from above, so screen movement maps onto the floor plane. The
    // mover is made inactive and switched on only when its fields are filled, so it never starts
    // with them unset.
    void SetUp() override {
        hearth::Handle<hearth::Object> rig = world.Create("Rig");
        rig->SetPosition({0, 10, 0});
        rig->SetEulerAngles({90, 0, 0});
        rig->Add<hearth::SceneCamera>();
        rig->Add<Eye>();
        start = world.Create("Start");
        start->SetPosition({1, 0, 2});
        hearth::Handle<hearth::Object> moverObject = world.CreateInactive("Mover");
        mover = &moverObject->Add<Mover>();
        mover->startPosition = start;
        mover->boundingSphereRadius = 2;
        mover->speed = 60;  // a pixel a frame moves a unit
        mover->moveSmooth = 10;
        moverObject->SetActive(true);
        kettle = world.Create("Kettle");
        kettle->SetPosition({5, 0, 5});
        mover->onMove.Subscribe(nullptr, [this] { ++moves; });
    }
    void Drag(hearth::Vec2 delta) {
        PointerEvent event;
        event.delta = delta;
        InputHandler::OnDragEvent(event);
    }
    hearth::World world;
    hearth::Handle<hearth::Object> start, kettle;
    Mover* mover = nullptr;
    int moves = 0;
};

TEST_F(MoverTest, ADragMovesThePointInsideTheSphereAndTheObjectGlidesAfterIt) {
    // A drag with an empty hand is dropped before the event, so the move count stays 0 too.
    Drag({0, 1});  // nothing held: nothing happens
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(mover->movePoint, hearth::Vec3(0.f));

    mover->SetMovableObject(kettle, false);  // stays where it is, then is drawn to the start point
    EXPECT_EQ(kettle->Position(), hearth::Vec3(5, 0, 5));
    for (int i = 0; i < 120; ++i) world.Tick();
    EXPECT_NEAR(glm::length(kettle->Position() - start->Position()), 0.f, 0.01f);

    InputHandler::OnBeginDragEvent(PointerEvent{});
    // The start point has x 1 and one pixel moves one unit, so x becomes 0.
    Drag({0, 1});  // screen up is world -x
    EXPECT_NEAR(mover->movePoint.x, 0.f, 1e-4f);
    EXPECT_EQ(moves, 1);
    // The start point has x 1 and the radius is 2, so the point stops at x = 1 - 2 = -1.
    for (int i = 0; i < 50; ++i) Drag({0, 1});  // far past the sphere: held on its surface, on that side
    EXPECT_NEAR(glm::length(mover->movePoint - start->Position()), 2.f, 1e-4f);
    EXPECT_NEAR(mover->movePoint.x, -1.f, 1e-4f);
    for (int i = 0; i < 120; ++i) world.Tick();
    EXPECT_NEAR(kettle->Position().x, -1.f, 0.01f);

    EXPECT_EQ(mover->UnsetMovableObject(), kettle);
    Drag({5, 0});
    // One drag and then fifty: those held at the surface still count as moves, and the one after
    // the release does not.
    EXPECT_EQ(moves, 51);
    // Letting go ends the dragging but does not forget the object.
    EXPECT_EQ(mover->CurrentMovableObject(), kettle);
}

// At 60 frames a second 0.4 s is 24 frames. After 12 the kettle is still on its way, and after 26
// it has arrived.
TEST_F(MoverTest, TakingAnObjectToTheStartGlidesItThereInALittleWhile) {
    mover->moveSmooth = 0;  // only the 0.4 s move
    mover->SetMovableObject(kettle, true);
    for (int i = 0; i < 12; ++i) world.Tick();
    EXPECT_GT(glm::length(kettle->Position() - start->Position()), 0.1f);
    for (int i = 0; i < 14; ++i) world.Tick();
    EXPECT_NEAR(glm::length(kettle->Position() - start->Position()), 0.f, 1e-3f);
}

}  // namespace
