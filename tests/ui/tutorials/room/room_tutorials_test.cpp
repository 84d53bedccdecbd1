// The room's tutorials over a small room of their own: the spotlight dims and brings back each graphic (every
// material slot to its own colour, the destroyed passed over, the undimmed colours kept when taken again mid-dim), the
// first-run tutorial goes through its five steps and can be finished after a kill at any step, the upgrade guide comes
// once, and the crystals tutorial starts only on an item the player can buy with crystals, waits for the room, points
// at the counter for 3 s or until a tap, and lays its dark under the room's popups, here and in the game's scene.

#include "ui/screens/dialogs/system_dialogs.h"
#include "ui/screens/present/screen_idle_present.h"
#include "ui/screens/room/screen_kitchen_unlocked.h"
#include "ui/screens/room/screen_room.h"
#include "ui/screens/room/upgrade_button.h"
#include "ui/screens/room/widget_offline_income.h"
#include "ui/tutorials/room/crystals_tutor.h"
#include "ui/tutorials/room/object_focuser.h"
#include "ui/tutorials/room/widget_crystals_tutor.h"
#include "ui/tutorials/room/widget_idle_focus.h"
#include "world/idle/room.h"
#include "world/idle/room_camera_mover.h"
#include "world/idle/room_item.h"

#include "core/camera/eye.h"
#include "core/input/drager.h"
#include "core/saves/player_data.h"
#include "core/screens/custom_button.h"
#include "core/screens/ui_screens.h"

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/graphics/materials.h"
#include "platform/graphics/scene_camera.h"
#include "platform/input/input_queue.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/sdk/quibkit.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace {

using hearth::Color;

// No red, green or blue part is 0, so a dim by multiplication changes each of them, and the three
// colours differ clearly, so that a slot given another slot's colour is caught.
const Color kRed{0.9f, 0.1f, 0.1f, 1.f}, kBlue{0.1f, 0.2f, 0.9f, 1.f}, kGreen{0.2f, 0.8f, 0.3f, 1.f};

// Compares alpha too, each channel within 0.01, which leaves room for the rounding of a fade; the
// text tells which graphic failed.
void ExpectColor(Color got, Color want, const std::string& what) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], want[c], 0.01f) << what << " channel " << c;
}

// Makes a new asset on each call, so two slots of the same colour still have separate materials.
std::shared_ptr<hearth::MaterialAsset> Material(Color color) {
    auto material = std::make_shared<hearth::MaterialAsset>();
    material->color = color;
    return material;
}

// A room with a two-slot mesh, a one-slot mesh and a skinned mesh, and a canvas with images, a
// label and a raw image, so that the spotlight meets the different kinds of graphic it dims. The
// world is declared before the UI system that refers to it and is therefore destroyed after it.
class RoomTutorialsTest : public ::testing::Test {
protected:
    void SetUp() override {
        hearth::statics::ResetAll();
        canvas = world.Create("UI");
        canvas->Add<hearth::ui::Canvas>();

        room = world.Create("Room");
        focuser = &room->Add<ObjectFocuser>();
        table = Child(room, "Table");
        tableMesh = &table->Add<hearth::MeshRenderer>();
        tableMesh->materials = {Material(kRed), Material(kBlue)};
        lamp = Child(room, "Lamp");
        lamp->Add<hearth::MeshRenderer>().materials = {Material(kGreen)};
        cook = Child(room, "Cook");
        auto& skinned = cook->Add<hearth::SkinnedMeshRenderer>();
        // The table's two colours in the opposite order: mixing up the slots or the two meshes
        // shows as a wrong colour.
        skinned.materials = {Material(kBlue), Material(kRed)};

        moneyPanel = UiChild(canvas, "Money panel");
        moneyImage = &moneyPanel->Add<hearth::ui::Image>();
        moneyImage->color = kGreen;
        // The label is a child of the money panel, not a target of its own, so it checks that
        // focusing a panel lights what lies inside it as well.
        hearth::Handle<hearth::Object> words = UiChild(moneyPanel, "Words");
        moneyLabel = &words->Add<hearth::ui::Label>();
        moneyLabel->color = kBlue;
        bar = UiChild(canvas, "Bar");
        barImage = &bar->Add<hearth::ui::Image>();
        barImage->color = kRed;
        tableButton = &UiChild(canvas, "Table button")->Add<hearth::ui::Image>();
        // Grey, so that the white the spotlight gives an additional image can be told from the
        // image's own colour.
        tableButton->color = Color(0.5f, 0.5f, 0.5f, 1.f);
        // Off the middle, where an unplaced finger would stand.
        tableButton->Owner().Get<hearth::ui::RectTransform>()->Place({0.2f, 0.4f}, {0.f, 0.f}, {180.f, 170.f});
        photo = &UiChild(canvas, "Photo")->Add<hearth::ui::RawImage>();
        photo->color = kBlue;
        world.Tick();
    }

    hearth::Handle<hearth::Object> Child(hearth::Handle<hearth::Object> parent, const char* name) {
        hearth::Handle<hearth::Object> child = world.Create(name);
        child->SetParent(parent, false);
        return child;
    }
    hearth::Handle<hearth::Object> UiChild(hearth::Handle<hearth::Object> parent, const char* name) {
        hearth::Handle<hearth::Object> child = Child(parent, name);
        child->Add<hearth::ui::RectTransform>();
        return child;
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so a
    // product just under a whole number does not lose one: 1.9 s gives 114 frames, 0.55 s gives
    // 33.
    void Seconds(float seconds) { Ticks(static_cast<int>(seconds * 60.f + 0.5f)); }
    /// Ticks until the condition holds; the real seconds that took, or -1 past the limit.
    float SecondsUntil(const std::function<bool()>& condition, float limit = 12.f) {
        const double start = world.RealNow();
        // The condition is tested before the first tick, so one that already holds gives 0. A
        // time-out gives -1, which no real wait can give.
        while (!condition()) {
            if (world.RealNow() - start > limit) return -1.f;
            world.Tick();
        }
        return static_cast<float>(world.RealNow() - start);
    }
    // The press lasts for one frame: it is set, ticked and then cleared, so that the following
    // frames do not take it for another tap.
    void Tap() {
        hearth::InputTick press;
        press.pressed = true;
        press.down = true;
        hearth::input::SetThisTick(press);
        world.Tick();
        hearth::input::SetThisTick({});
    }

    WidgetIdleFocus& MakeWidget() {
        hearth::Handle<hearth::Object> made = content.Instantiate("ui/tutorials/room/idle_focus", canvas);
        WidgetIdleFocus& widget = *made->Get<WidgetIdleFocus>();
        // The prefab comes without a link to this test's room, so the focuser is set by hand,
        // before Open() starts the first step.
        widget._objectFocuser = hearth::Handle<ObjectFocuser>(focuser);
        return widget;
    }
    /// As the room opening does it.
    void Open(WidgetIdleFocus& widget) {
        widget.Show(false);
        // The targets in the order the steps light them: the income panel, the table with its
        // button's image, and the bar.
        widget.StartTutorialFocus(moneyPanel.Get(), table.Get(), tableButton, bar.Get());
    }
    /// A purchase of the table, with the rule by which the room's items lead the tutorial on.
    void BuyTable(WidgetIdleFocus& widget) {
        const PlayerData::Tutorals& flags = PlayerData::Instance().tutorials.Value();
        // Once the bar focus has started its flag is set, so a further purchase no longer moves
        // the tutorial. PlayToTheEnd relies on this when it calls here on any frame where the tap
        // panel shows.
        if (!flags.isShowedIdleTableFocus && !flags.isShowedIdleBarFocus) widget.ActivateBarFocus();
    }
    /// Presses a panel's button as a player can: only when it shows.
    static bool Press(hearth::Object* button) {
        // A missing or hidden button gives false instead of failing, so a caller can try several
        // buttons in a row. Being active in the hierarchy matters: a button whose panel is hidden
        // does not count.
        if (!button || !button->ActiveInHierarchy()) return false;
        button->Get<CustomButton>()->InvokeOnClickAction();
        return true;
    }
    /// Plays the tutorial as a player: taps whatever button shows, buys the table when asked. False when stuck.
    bool PlayToTheEnd(WidgetIdleFocus& widget) {
        // At most 1800 frames, 30 s at 60 a second. The end is recognised by the widget switching
        // itself off.
        for (int frame = 0; frame < 60 * 30; ++frame) {
            if (!widget.Owner().ActiveSelf()) return true;
            world.Tick();
            // The first button that shows is pressed and ends the frame's turn, so at most one
            // press happens per frame and the table is bought only on a frame without one.
            if (Press(widget._infoPanelBtn.Get()) || Press(widget._progressBarInfoBtn.Get()) ||
                Press(widget._finishInfoPanelBtn.Get()))
                continue;
            if (widget._tapInfoPanel->Owner().ActiveSelf()) BuyTable(widget);
        }
        return false;
    }

    hearth::World world;
    hearth::ui::UiSystem ui{world, {.windowPixels = {1080.f, 1920.f}}};
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> canvas, room, table, lamp, cook, moneyPanel, bar;
    ObjectFocuser* focuser = nullptr;
    hearth::MeshRenderer* tableMesh = nullptr;
    hearth::ui::Image *moneyImage = nullptr, *barImage = nullptr, *tableButton = nullptr;
    hearth::ui::Label* moneyLabel = nullptr;
    hearth::ui::RawImage* photo = nullptr;
};

// ---- the spotlight

TEST_F(RoomTutorialsTest, TheSpotlightDimsAllButItsFocusAtOnceAndRestoresEverySlotToItsOwnColour) {
    // The own colours are taken here, while the room is still lit; the dimming and restoring below
    // are worked out from them.
    focuser->SetupObjects();
    // Third argument true: the dimming is done within the call, so the colours are read without a
    // tick. With the last argument false such an instant focus does not pulse; the table's focus
    // below passes true and does.
    focuser->FocusOnItem(moneyPanel.Get(), tableButton, true, {}, false);
    // Read from the focuser, so the expected colours follow its dimming factor whatever it is set
    // to.
    const float d = focuser->_hideItemsMultip;
    ObjectFocuser::SlotColors tableNow = ObjectFocuser::CurrentColors(*tableMesh);
    ExpectColor(tableNow[0], kRed * d, "dimmed first slot");
    ExpectColor(tableNow[1], kBlue * d, "dimmed second slot");
    ExpectColor(ObjectFocuser::CurrentColors(*cook->Get<hearth::SkinnedMeshRenderer>())[1], kRed * d, "skinned");
    ExpectColor(ObjectFocuser::CurrentColors(*lamp->Get<hearth::MeshRenderer>())[0], kGreen * d, "one slot");
    ExpectColor(barImage->color, kRed * d, "image");
    ExpectColor(photo->color, kBlue * d, "raw image");
    ExpectColor(moneyImage->color, kGreen, "the focus");
    ExpectColor(moneyLabel->color, kBlue, "the focus's words");
    // The additional image goes to full white and not back to its own grey, unlike the focus
    // itself.
    ExpectColor(tableButton->color, Color(1.f), "the additional image");
    EXPECT_FALSE(focuser->IsPulsing());

    // A mesh focus brings back each of its own slots.
    focuser->FocusOnItem(table.Get(), nullptr, true, {}, true);
    tableNow = ObjectFocuser::CurrentColors(*tableMesh);
    ExpectColor(tableNow[0], kRed, "focus slot 0");
    ExpectColor(tableNow[1], kBlue, "focus slot 1");
    ExpectColor(moneyImage->color, kGreen * d, "the old focus dims");
    EXPECT_TRUE(focuser->IsPulsing());

    focuser->ResetAllObjects(true);
    EXPECT_FALSE(focuser->IsPulsing());
    ObjectFocuser::SlotColors skinnedNow = ObjectFocuser::CurrentColors(*cook->Get<hearth::SkinnedMeshRenderer>());
    ExpectColor(skinnedNow[0], kBlue, "skinned slot 0");
    ExpectColor(skinnedNow[1], kRed, "skinned slot 1 keeps its own colour");
    ExpectColor(barImage->color, kRed, "image back");
    ExpectColor(photo->color, kBlue, "raw image back");
}

TEST_F(RoomTutorialsTest, AnimatedTheFocusDarkensWithTheRestThenComesBackAndPulses) {
    focuser->SetupObjects();
    int hidden = 0;
    // Animated this time, with a callback for the end of the dimming. The last argument is false,
    // as in the instant case, yet this way ends in a pulse once the focus is back.
    focuser->FocusOnItem(
        moneyPanel.Get(), nullptr, false, [&] { ++hidden; }, false);
    Ticks(3);
    // Three frames in, the bar has to lie between its own colour and the dimmed one, which rules
    // out both a jump and a standstill.
    EXPECT_LT(barImage->color.r, kRed.r - 0.01f) << "dimming under way";
    EXPECT_GT(barImage->color.r, kRed.r * focuser->_hideItemsMultip + 0.1f);
    // With the three frames before, this makes 117 frames or 1.95 s, just short of the 2 s
    // dimming: the callback has not come yet. The next 0.1 s carries it to 2.05 s, and the
    // callback has come once.
    Seconds(1.9f);
    EXPECT_EQ(hidden, 0);
    ExpectColor(moneyImage->color, kGreen * focuser->_hideItemsMultip, "the focus darkened with the rest");
    Seconds(0.1f);
    EXPECT_EQ(hidden, 1) << "called when the dimming ends";
    ExpectColor(barImage->color, kRed * focuser->_hideItemsMultip, "dimmed");
    // The focus returns over a shorter fade that starts when the dimming ends; 0.55 s is enough
    // for it to finish and for the pulse to begin.
    Seconds(0.55f);
    ExpectColor(moneyImage->color, kGreen, "the focus is back");
    EXPECT_TRUE(focuser->IsPulsing());

    focuser->ResetAllObjects(false);
    Seconds(0.55f);
    ExpectColor(barImage->color, kRed, "restored over the show duration");
    EXPECT_FALSE(focuser->IsPulsing());
}

TEST_F(RoomTutorialsTest, AGraphicDestroyedAfterSetupIsDroppedTheSkinnedOneNamedOnceWhileTheOthersRestore) {
    focuser->SetupObjects();
    focuser->FocusOnItem(moneyPanel.Get(), nullptr, true, {}, false);
    world.Destroy(cook);
    world.Destroy(lamp);
    world.Destroy(bar);
    // A tick passes after the three are destroyed, before the spotlight works through its lists
    // again.
    Ticks(1);
    // Made after the destruction and just before the restore, so the counts below cover just what
    // the spotlight logs from here on.
    hearth::test::LogRecorder log;
    focuser->ResetAllObjects(true);
    // The cook is the sole skinned mesh of the room, hence index 0.
    EXPECT_EQ(log.Count(hearth::log::Level::Error, "_allSkinedMeshs[0] = null"), 1);
    // A bought item's old model is gone on every blend frame after: no word of it, and the skinned one only once.
    EXPECT_EQ(log.Count(hearth::log::Level::Error, "_allObjectsMeshs["), 0);
    // A second focus and restore over the same lists: the count stays at 1 for any index, so the
    // lost mesh was dropped when it was first met.
    focuser->FocusOnItem(moneyPanel.Get(), nullptr, true, {}, false);
    focuser->ResetAllObjects(true);
    EXPECT_EQ(log.Count(hearth::log::Level::Error, "_allSkinedMeshs["), 1);
    // The surviving graphics must still come back in full: a gap in the lists may not stop the
    // restore or shift one graphic's colours to another.
    ObjectFocuser::SlotColors tableNow = ObjectFocuser::CurrentColors(*tableMesh);
    ExpectColor(tableNow[0], kRed, "slot 0");
    ExpectColor(tableNow[1], kBlue, "slot 1");
    ExpectColor(photo->color, kBlue, "raw image");
}

TEST_F(RoomTutorialsTest, ColoursTakenAgainWhileTheRoomIsDimOrFadingKeepTheUndimmedOnes) {
    enum class Moment { MidDimming, Dimmed, MidRestoring };
    const std::pair<Moment, const char*> moments[] = {
        {Moment::MidDimming, "mid dimming"}, {Moment::Dimmed, "dimmed"}, {Moment::MidRestoring, "mid restoring"}};
    for (auto [moment, what] : moments) {
        SCOPED_TRACE(what);
        focuser->SetupObjects();
        // Only the first moment needs the animated dimming; the other two start from a room that
        // is dim at once.
        focuser->FocusOnItem(moneyPanel.Get(), nullptr, moment != Moment::MidDimming, {}, false);
        // The animated restore, which the ticks below interrupt partway.
        if (moment == Moment::MidRestoring) focuser->ResetAllObjects(false);
        // 30 frames are 0.5 s of the 2 s dimming, and 10 frames are about 0.17 s of the restore:
        // both fall inside a fade.
        Ticks(moment == Moment::MidDimming ? 30 : 10);
        // A graphic that came while the room was dim keeps its own colour.
        hearth::ui::Image& newcomer = UiChild(canvas, "Newcomer")->Add<hearth::ui::Image>();
        newcomer.color = kGreen;
        // The graphics on screen are now darker than their own colours. Taking what is seen as
        // their own would make the dim permanent: a red of 0.9 would come back as 0.9 times the
        // factor, or as something in between during a fade.
        focuser->SetupObjects();  // as the tutorial's widget does on every showing
        // Long enough for a fade still under way to run out, so that it cannot touch the colours
        // checked below.
        Seconds(3.f);
        // An instant focus on another target and an instant reset, so the final colours come from
        // what the focuser has kept and not from an animation.
        focuser->FocusOnItem(bar.Get(), nullptr, true, {}, false);
        focuser->ResetAllObjects(true);
        ObjectFocuser::SlotColors tableNow = ObjectFocuser::CurrentColors(*tableMesh);
        ExpectColor(tableNow[0], kRed, "mesh slot 0");
        ExpectColor(tableNow[1], kBlue, "mesh slot 1");
        ExpectColor(ObjectFocuser::CurrentColors(*cook->Get<hearth::SkinnedMeshRenderer>())[1], kRed, "skinned");
        ExpectColor(moneyImage->color, kGreen, "the old focus");
        ExpectColor(moneyLabel->color, kBlue, "label");
        ExpectColor(photo->color, kBlue, "raw image");
        // The newcomer was at full colour when the room was dim. Treating it as dimmed and
        // brightening it to match would fail here.
        ExpectColor(newcomer.color, kGreen, "the newcomer");
        // The three rounds share one room, so the newcomer leaves before the next round takes the
        // colours.
        world.Destroy(newcomer.OwnerHandle());
        Ticks(1);
    }
}

// ---- the first-run tutorial

TEST_F(RoomTutorialsTest, TheFirstRunTutorialWalksItsFiveStepsAndHandsTheRoomBack) {
    PlayerData& data = PlayerData::Instance();
    // A reference to the saved flags, so the checks below see each change as the steps make it.
    const PlayerData::Tutorals& flags = data.tutorials.Value();
    WidgetIdleFocus& widget = MakeWidget();
    Open(widget);
    EXPECT_FALSE(Drager::dragable);
    // Both flags are already set when the tutorial opens, before the panel has shown. A kill
    // during step 1 therefore resumes from the same saved state as one during step 2.
    EXPECT_TRUE(flags.isShowedIdleMoneyFocus && flags.isShowedIdleStartScreenFocus);
    // 1. Before the start screen's focus: dimmed at once, no pulse; the panel after 0.5 s; its button after a tap.
    ExpectColor(barImage->color, kRed * focuser->_hideItemsMultip, "dimmed at once");
    EXPECT_FALSE(focuser->IsPulsing());
    EXPECT_FALSE(widget._infoPanel->Owner().ActiveSelf());
    Seconds(0.6f);
    EXPECT_TRUE(widget._infoPanel->Owner().ActiveSelf());
    // The panel shows after 0.5 s, but the step still holds: its button appears only when the wait
    // has ended, by the tap below or by time.
    EXPECT_TRUE(widget.IsInTutorialProcess()) << "the wait goes on";
    Tap();
    Ticks(1);
    EXPECT_FALSE(widget.IsInTutorialProcess());
    // An assertion, because the later steps cannot be reached without this press.
    ASSERT_TRUE(Press(widget._infoPanelBtn.Get()));
    // 2. The table, with its button's image.
    EXPECT_TRUE(widget._tapInfoPanel->Owner().ActiveSelf());
    EXPECT_FALSE(widget._infoPanel->Owner().ActiveSelf());
    EXPECT_TRUE(widget.Finger()->Owner().ActiveSelf());
    // The finger has been switched on and placed just now; two frames pass before its screen
    // rectangle is read.
    Ticks(2);
    const hearth::Rect fingerAt = widget.Finger()->ScreenRect(),
                       buttonAt = tableButton->Owner().Get<hearth::ui::RectTransform>()->ScreenRect();
    // The finger points with its pivot, not with its middle, so the pivot's place is worked out
    // from the rectangle. A finger at x 200 and 100 wide with a pivot of 0.25 would point at 225;
    // that point must lie within 2 pixels of the button's centre.
    const hearth::Vec2 pivot = widget.Finger()->Pivot();
    EXPECT_NEAR(fingerAt.x + fingerAt.width * pivot.x, buttonAt.x + buttonAt.width * 0.5f, 2.f)
        << "the finger points at the button";
    EXPECT_NEAR(fingerAt.y + fingerAt.height * pivot.y, buttonAt.y + buttonAt.height * 0.5f, 2.f);
    ExpectColor(ObjectFocuser::CurrentColors(*tableMesh)[1], kBlue, "the table is lit");
    ExpectColor(tableButton->color, Color(1.f), "its button too");
    EXPECT_TRUE(focuser->IsPulsing());
    // 3. The bar, after the purchase.
    BuyTable(widget);
    EXPECT_TRUE(flags.isShowedIdleBarFocus);
    EXPECT_FALSE(widget.Finger()->Owner().ActiveSelf());
    ExpectColor(barImage->color, kRed, "the bar is lit");
    ASSERT_TRUE(Press(widget._progressBarInfoBtn.Get()));
    // 4. The income panel again.
    EXPECT_TRUE(flags.isShowedIdleTableFocus);
    ExpectColor(moneyImage->color, kGreen, "the income panel is lit");
    // The exit flag waits for the last button, so a kill before this press still leaves the
    // tutorial unfinished.
    EXPECT_FALSE(flags.isShowedIdleMoneyFocusExit);
    ASSERT_TRUE(Press(widget._finishInfoPanelBtn.Get()));
    // 5. Out: done, draggable, the colours come back.
    EXPECT_TRUE(WidgetIdleFocus::IsDone());
    EXPECT_TRUE(Drager::dragable);
    EXPECT_FALSE(widget.Owner().ActiveSelf());
    Seconds(0.6f);
    ExpectColor(barImage->color, kRed, "restored");
}

TEST_F(RoomTutorialsTest, TheTutorialStandsOverARaisedRoomScreenAndHandsItsButtonsBack) {
    hearth::Handle<hearth::Object> screens = UiChild(canvas, "Screens");
    // The widget and the room screen hang under the same parent, since sibling indices say which
    // of the two lies on top only among children of one object.
    screens->Add<UIScreens>();
    // Made before the room screen, so the widget starts below it, and built here because
    // MakeWidget() would put it straight under the canvas.
    WidgetIdleFocus& widget = *content.Instantiate("ui/tutorials/room/idle_focus", screens)->Get<WidgetIdleFocus>();
    widget._objectFocuser = hearth::Handle<ObjectFocuser>(focuser);
    // In this test the name stands for the room's screen and hides the fixture's room object.
    ScreenRoom& room = *content.Instantiate("ui/screens/room/room_screen", screens)->Get<ScreenRoom>();
    room.Show(false);
    room.StartWorldTutorial();  // the city hint of level 11 brings the room screen to the front
    world.Tick();
    Open(widget);
    EXPECT_EQ(widget.Owner().SiblingIndex(), room.Owner().SiblingIndex() + 1) << "just over the room screen";
    // The screen's own buttons are locked while the tutorial runs, so that the player cannot leave
    // the room in the middle of it. The end of the test checks that they are handed back.
    EXPECT_FALSE(room.BackButton()->IsClickable());
    EXPECT_FALSE(room.CityButton()->IsClickable());
    EXPECT_TRUE(PlayToTheEnd(widget));
    EXPECT_TRUE(room.BackButton()->IsClickable());
    EXPECT_TRUE(room.CityButton()->IsClickable());
    EXPECT_TRUE(room.GetCollectButton()->IsClickable());
}

TEST_F(RoomTutorialsTest, AfterTheStartScreensFocusStepOneDimsOverTwoSecondsAndPulses) {
    // Set before Open(), which chooses between dimming at once and dimming slowly by this flag and
    // then sets it itself.
    PlayerData::Instance().tutorials.Value().isShowedIdleStartScreenFocus = true;
    WidgetIdleFocus& widget = MakeWidget();
    Open(widget);
    Ticks(2);
    // After two frames the red is still above 0.81, nine tenths of its own 0.9.
    EXPECT_GT(barImage->color.r, kRed.r * 0.9f) << "not dimmed at once";
    // 2 s of dimming and the 0.5 s pause before the panel add up to the 2.5 s expected; the two
    // frames already run fall within the tolerance.
    const float dimmed = SecondsUntil([&] { return widget._infoPanel->Owner().ActiveSelf(); });
    EXPECT_NEAR(dimmed, 2.5f, 0.1f) << "the panel comes 0.5 s after the dimming";
    EXPECT_TRUE(focuser->IsPulsing());
}

TEST_F(RoomTutorialsTest, TheFirstStepWaitsSixSecondsOrEndsAtATap) {
    for (bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tapped" : "untouched");
        // The first round saved its flags on opening; clearing them gives the second round a first
        // run as well.
        PlayerData::Instance().tutorials.Value() = {};
        WidgetIdleFocus& widget = MakeWidget();
        Open(widget);
        // One second in, the panel is already up, so the tap falls into the wait for it. That
        // second also counts towards the untouched case: 6 s less 1 leaves the 5 measured.
        Seconds(1.f);
        if (tap) Tap();
        const float waited = SecondsUntil([&] { return !widget.IsInTutorialProcess(); });
        if (tap)
            EXPECT_LE(waited, 1.f / 30.f) << "at once";
        else
            EXPECT_NEAR(waited, 5.f, 0.1f) << "6 s from the start";
        world.Destroy(widget.OwnerHandle());
        Ticks(1);
    }
}

TEST_F(RoomTutorialsTest, OpeningTheRoomTopsTheMoneyUpTo250) {
    struct Case {
        // The amount is raised to 250 and not set to it: 249 gains one, while 400 stays as it is.
        int before, after;
    } cases[] = {{100, 250}, {249, 250}, {400, 400}};
    for (const Case& c : cases) {
        PlayerData::Instance().money.SetValue(c.before);
        // The flags saved by the round before are cleared, so that each amount meets a first
        // opening.
        PlayerData::Instance().tutorials.Value() = {};
        WidgetIdleFocus& widget = MakeWidget();
        Open(widget);
        EXPECT_EQ(PlayerData::Instance().money.Value(), c.after) << c.before;
        widget.Hide(true);
        world.Destroy(widget.OwnerHandle());
        Ticks(1);
    }
}

TEST_F(RoomTutorialsTest, AKillAfterAnyStepStillLetsTheTutorialBeFinished) {
    struct Case {
        const char* after;
        PlayerData::Tutorals flags;
    };
    // Each state adds a flag to the one before, in the order the tutorial saves them: the start
    // screen's and the money's together, then the bar's, then the table's.
    PlayerData::Tutorals step1;
    step1.isShowedIdleStartScreenFocus = step1.isShowedIdleMoneyFocus = true;
    PlayerData::Tutorals step3 = step1;
    step3.isShowedIdleBarFocus = true;
    PlayerData::Tutorals step4 = step3;
    step4.isShowedIdleTableFocus = true;
    // Step 2 saves nothing: a kill there leaves the flags of step 1.
    const Case cases[] = {{"nothing", {}}, {"step 1 or 2", step1}, {"step 3", step3}, {"step 4", step4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        // The flags go straight into the saved data and the widget is made anew, as it is after a
        // restart: nothing but the flags tells it where to go on.
        PlayerData::Instance().tutorials.Value() = c.flags;
        // A static that outlives the widgets, so it is put into its free state by hand before each
        // round.
        Drager::dragable = true;
        WidgetIdleFocus& widget = MakeWidget();
        Open(widget);
        // A tutorial that waits for a button which never shows runs out of frames here; the stage
        // in the message tells where it hangs.
        EXPECT_TRUE(PlayToTheEnd(widget)) << "stuck at stage " << static_cast<int>(widget.CurrentStage());
        EXPECT_TRUE(WidgetIdleFocus::IsDone());
        EXPECT_TRUE(Drager::dragable);
        EXPECT_FALSE(widget.IsInTutorialProcess());
        world.Destroy(widget.OwnerHandle());
        Ticks(1);
    }
}

TEST_F(RoomTutorialsTest, TheUpgradeGuideComesOnceAndLeavesTheRoomDraggable) {
    // The first-run tutorial is marked as finished, so what follows concerns the upgrade guide
    // alone.
    PlayerData::Tutorals done;
    done.isShowedIdleStartScreenFocus = done.isShowedIdleMoneyFocus = done.isShowedIdleBarFocus =
        done.isShowedIdleTableFocus = done.isShowedIdleMoneyFocusExit = true;
    PlayerData::Instance().tutorials.Value() = done;
    WidgetIdleFocus& widget = MakeWidget();
    // Called without Show(): the guide brings up its own widget, as the panel's being active in
    // the hierarchy proves.
    widget.StartTutorialUpgrade();
    EXPECT_TRUE(widget._infoUpgradePanel->Owner().ActiveInHierarchy());
    EXPECT_FALSE(Drager::dragable);
    ASSERT_TRUE(Press(widget._infoUpgradePanelBtn.Get()));
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedIdleUpgrade);
    EXPECT_TRUE(Drager::dragable);
    EXPECT_FALSE(widget.Owner().ActiveSelf());

    // The second call must leave things as they are. Switching off the drag before finding the
    // guide already shown would lock the room with no button left to free it.
    widget.StartTutorialUpgrade();
    EXPECT_FALSE(widget._infoUpgradePanel->Owner().ActiveInHierarchy());
    EXPECT_FALSE(widget.Owner().ActiveSelf());
    EXPECT_TRUE(Drager::dragable);
}

// ---- the crystals tutorial

class CrystalsTutorTest : public RoomTutorialsTest {
protected:
    void SetUp() override {
        // The base room comes first: the tree, the cameras and the overlay below are hung on its
        // room and canvas.
        RoomTutorialsTest::SetUp();
        PlayerData& data = PlayerData::Instance();
        PlayerData::Tutorals done;
        done.isShowedIdleStartScreenFocus = done.isShowedIdleMoneyFocus = done.isShowedIdleBarFocus =
            done.isShowedIdleTableFocus = done.isShowedIdleMoneyFocusExit = true;
        data.tutorials.Value() = done;
        // Exactly the price of the tree's next stage, so one crystal fewer or a price one higher
        // makes it unaffordable.
        data.crystals.SetValue(1);
        data.roomItemsStates.SetValue({{RoomItemType::Tree, 0}});
        hearth::Handle<hearth::Object> tree = Child(room, "Tree");
        item = &tree->Add<RoomItem>();
        item->itemType = RoomItemType::Tree;
        // Stages 0 to 2: from the saved level 0 the next one is stage 1, the one with a crystal
        // price, and level 2 is the top.
        item->states.resize(3);
        item->states[1].currencyType = RoomItem::CurrencyType::Hard;
        item->states[1].price = 1;
        item->upgradeButtonPosition = Child(tree, "Button place");
        item->upgradeButtonTemplate = content.Load<hearth::Template>("ui/screens/room/upgrade_button");
        // Comes after the stages, the button's place and its template are set, since the button is
        // made from them.
        item->SetUpgradeButton(false);
        // The room's own view, and the tutorial's close one.
        hearth::Handle<hearth::Object> eye = Child(room, "Eye");
        eye->SetPosition({0, 48, -26});
        roomView = &eye->Add<hearth::SceneCamera>();
        // Both cameras are disabled: they mark where a view stands, and the eye moves between
        // them.
        roomView->SetEnabled(false);
        room->Add<Room>().eye = hearth::Handle<hearth::SceneCamera>(roomView);
        hearth::Handle<hearth::Object> close = Child(room, "Close view");
        close->SetPosition({-6, 22, 3});
        auto& closeView = close->Add<hearth::SceneCamera>();
        closeView.SetEnabled(false);
        tutor = &room->Add<CrystalsTutor>();
        tutor->tutorCameraPos = hearth::Handle<hearth::SceneCamera>(&closeView);
        tutor->upgradedRoomItem = hearth::Handle<RoomItem>(item);
        overlay = content.Instantiate("ui/tutorials/room/crystals_tutor", canvas)->Get<WidgetCrystalsTutor>();
        tutor->widgetCrystalsTutor = hearth::Handle<WidgetCrystalsTutor>(overlay);
    }

public:
    // Stands for a purchase by writing the saved level directly, so no crystals are spent. It is
    // public, like the members below, because the start cases' functions reach it from outside the
    // class.
    void SetLevel(int level) { PlayerData::Instance().roomItemsStates.SetValue({{RoomItemType::Tree, level}}); }

    RoomItem* item = nullptr;
    hearth::SceneCamera* roomView = nullptr;
    CrystalsTutor* tutor = nullptr;
    WidgetCrystalsTutor* overlay = nullptr;
};

/// One start of the tutorial, each over a room and saved data of its own.
struct StartCase {
    const char* what;
    // Changes one thing in the ready fixture, after SetUp() and before the tutorial is started.
    std::function<void(CrystalsTutorTest&)> set;
    // Two separate results: whether the tutorial runs, and whether its offer is saved as made.
    // Most refusals still save the offer; a player without crystals keeps it for later.
    bool starts, offered;
};

// GoogleTest finds this by the argument's type and prints the case's words; otherwise a failure
// would show the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.what; }

// Takes the whole crystals fixture and adds the parameter, so each case gets its own SetUp().
class CrystalsTutorStartTest : public CrystalsTutorTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CrystalsTutorStartTest, ItStartsOnlyOnAMainHallItemTheCrystalsCanBuyAndNotOverTheFirstRun) {
    const StartCase& c = GetParam();
    c.set(*this);
    tutor->StartTutorial();
    EXPECT_EQ(tutor->IsTutor(), c.starts);
    EXPECT_EQ(PlayerData::Instance().tutorials.Value().isShowedCrystalsIdleRoom, c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrystalsTutorStartTest,
    ::testing::Values(
        StartCase{"buyable", [](CrystalsTutorTest&) {}, true, true},
        StartCase{"no crystals", [](CrystalsTutorTest&) { PlayerData::Instance().crystals.SetValue(0); }, false, false},
        StartCase{
            "first run unfinished",
            [](CrystalsTutorTest&) { PlayerData::Instance().tutorials.Value().isShowedIdleMoneyFocusExit = false; },
            false, true},
        StartCase{"at its top", [](CrystalsTutorTest& t) { t.SetLevel(2); }, false, true},
        StartCase{"saved past its top", [](CrystalsTutorTest& t) { t.SetLevel(7); }, false, true},
        // Below the first stage the item sells its first stage, for money here: the tutor reads the same stage.
        StartCase{"saved below its first stage", [](CrystalsTutorTest& t) { t.SetLevel(-1); }, false, true},
        StartCase{"hidden", [](CrystalsTutorTest& t) { t.item->IsHided = true; }, false, true},
        StartCase{"too dear", [](CrystalsTutorTest& t) { t.item->states[1].price = 2; }, false, true},
        StartCase{"sold for money",
                  [](CrystalsTutorTest& t) { t.item->states[1].currencyType = RoomItem::CurrencyType::Soft; }, false,
                  true},
        StartCase{"in the kitchen", [](CrystalsTutorTest& t) { t.item->room = RoomItem::RoomType::Kitchen; }, false,
                  true}),
    [](const ::testing::TestParamInfo<StartCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "no crystals"
        // becomes "no_crystals". The cases' texts must stay distinct after this change. The cast
        // matters because isalnum is undefined for a negative char.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(CrystalsTutorTest, ItWaitsForTheRoomThenPointsAtTheButtonAndAtTheCounterUntilATap) {
    tutor->StartTutorial();
    Seconds(0.5f);
    EXPECT_FALSE(overlay->Owner().ActiveSelf()) << "the room is not on screen yet";
    // While the tutorial waits for the room's screen it has not taken the camera yet, so the
    // player can still move it.
    EXPECT_TRUE(RoomCameraMover::IsEnabled);
    // The wait ends when this becomes the current screen; the dark then comes and the camera is
    // locked.
    UIScreens::Instance().GoToScreen(TypeScreen::ROOM_SCREEN, true);
    Seconds(0.2f);
    EXPECT_TRUE(overlay->Owner().ActiveSelf());
    EXPECT_FALSE(RoomCameraMover::IsEnabled);
    Seconds(1.2f);
    EXPECT_GT(overlay->fingerTutor->alpha, 0.9f);
    Seconds(2.f);
    EXPECT_TRUE(tutor->IsTutor()) << "waits for the purchase";
    Tap();  // before the counter step: does not count
    // The raised level is what tells the tutorial that the purchase was made; the button itself is
    // not pressed here.
    SetLevel(1);
    Seconds(0.2f);
    // The flag is saved at the start of the counter step, not at its end, so a kill while the
    // pointer stands at the counter does not bring the tutorial back.
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedCrystalButtonFocus);
    Seconds(0.5f);
    EXPECT_TRUE(tutor->IsTutor()) << "the early tap did not end the counter step";
    Tap();
    Ticks(2);
    EXPECT_FALSE(tutor->IsTutor());
    // IsTutor() turns false before the camera is free: the drag is given back after the way home,
    // or it would fight the move.
    EXPECT_FALSE(RoomCameraMover::IsEnabled) << "the camera goes back to the room's view first";
    Seconds(1.f);
    EXPECT_TRUE(RoomCameraMover::IsEnabled);
    EXPECT_FALSE(overlay->Owner().ActiveSelf());
    EXPECT_LT(glm::distance(Eye::Instance().Owner().Position(), roomView->Owner().Position()), 0.01f)
        << "the drag takes over from the room's own view, not the tutorial's close one";
}

TEST_F(CrystalsTutorTest, TheDarkLiesOverARaisedRoomScreenAndStillUnderTheRoomsPresent) {
    // The item's button has already called up the screens: they are given a place on the canvas.
    hearth::Handle<hearth::Object> screens = UIScreens::Instance().OwnerHandle();
    screens->SetParent(canvas, false);
    if (!screens->Get<hearth::ui::RectTransform>()) screens->Add<hearth::ui::RectTransform>();
    // In the game's order: the room screen, the dark, the room's present.
    ScreenRoom& roomScreen = *content.Instantiate("ui/screens/room/room_screen", screens)->Get<ScreenRoom>();
    WidgetCrystalsTutor& dark =
        *content.Instantiate("ui/tutorials/room/crystals_tutor", screens)->Get<WidgetCrystalsTutor>();
    hearth::Handle<hearth::Object> present = content.Instantiate("ui/screens/present/idle_present_screen", screens);
    // The tutor is turned to this overlay, which stands among the screens; the fixture's own lies
    // directly on the canvas, where its index could not be compared with theirs.
    tutor->widgetCrystalsTutor = hearth::Handle<WidgetCrystalsTutor>(&dark);
    roomScreen.Show(false);
    roomScreen.StartWorldTutorial();  // the city hint brings the room screen up to just under the present
    UIScreens::Instance().GoToScreen(TypeScreen::ROOM_SCREEN, true);
    tutor->StartTutorial();
    Seconds(0.3f);
    ASSERT_TRUE(dark.Owner().ActiveSelf());
    // The dark has to lie strictly between the two: above the raised room screen, below the
    // present that may open over it.
    EXPECT_GT(dark.Owner().SiblingIndex(), roomScreen.Owner().SiblingIndex());
    EXPECT_LT(dark.Owner().SiblingIndex(), present->SiblingIndex());
}

TEST_F(CrystalsTutorTest, TheCounterStepEndsByItselfAfterThreeSeconds) {
    UIScreens::Instance().GoToScreen(TypeScreen::ROOM_SCREEN, true);
    tutor->StartTutorial();
    Seconds(1.f);
    SetLevel(1);
    // The measured time starts with the first frame on which the counter's pointer is visible, so
    // the step's beginning is not guessed from the purchase.
    const float counter = SecondsUntil([&] { return overlay->counterTutor->alpha > 0.f; });
    // Rules out the -1 of a time-out, after which the next measurement would mean nothing.
    ASSERT_GE(counter, 0.f);
    const float ended = SecondsUntil([&] { return !tutor->IsTutor(); });
    EXPECT_NEAR(ended, 3.2f, 0.1f) << "0.2 s of the pointer's way in, then 3 s";
}

TEST_F(CrystalsTutorTest, ClosingTheRoomMidwayTakesTheDarkAwayAndARoomThatNeverShowsIsGivenUp) {
    UIScreens::Instance().GoToScreen(TypeScreen::ROOM_SCREEN, true);
    tutor->StartTutorial();
    Seconds(1.f);
    ASSERT_TRUE(overlay->Owner().ActiveSelf());
    ASSERT_FALSE(RoomCameraMover::IsEnabled);
    // Closing the room has to free the camera and end the tutorial within this very call, as no
    // tick follows before the checks. The dark alone takes a little longer, since it fades.
    room->SetActive(false);
    EXPECT_TRUE(RoomCameraMover::IsEnabled);
    EXPECT_FALSE(tutor->IsTutor());
    Seconds(0.4f);
    EXPECT_FALSE(overlay->Owner().ActiveSelf()) << "faded out";

    room->SetActive(true);
    // Any screen but the room's leaves the tutorial waiting, so what ends it here is its own time
    // limit.
    UIScreens::Instance().GoToScreen(TypeScreen::START_GAME, true);
    tutor->StartTutorial();
    EXPECT_TRUE(tutor->IsTutor());
    // The limit lies one second above the tutorial's wait: giving up on time is measured, while a
    // tutorial that keeps waiting returns -1 and fails the check below.
    const float gaveUp = SecondsUntil([&] { return !tutor->IsTutor(); }, CrystalsTutor::kRoomWaitSeconds + 1.f);
    EXPECT_NEAR(gaveUp, CrystalsTutor::kRoomWaitSeconds, 0.1f);
    EXPECT_FALSE(overlay->Owner().ActiveSelf());
    EXPECT_FALSE(PlayerData::Instance().tutorials.Value().isShowedCrystalButtonFocus) << "offered again later";
}

TEST_F(CrystalsTutorTest, WithNoButtonToTapItEndsUnfinishedAndIsFinishedOnANextOpening) {
    UIScreens::Instance().GoToScreen(TypeScreen::ROOM_SCREEN, true);
    tutor->StartTutorial();
    Seconds(1.5f);
    ASSERT_TRUE(tutor->IsTutor());
    item->GetUpgradeButton()->SetActive(false);  // a video upgrade with no video to show
    // No purchase and no tap can come now, so the tutorial has to notice the missing button by
    // itself, within 2 s.
    const float ended = SecondsUntil([&] { return !tutor->IsTutor(); }, 2.f);
    EXPECT_GE(ended, 0.f) << "not stuck under the dark";
    Seconds(1.f);
    EXPECT_TRUE(RoomCameraMover::IsEnabled);
    EXPECT_FALSE(overlay->Owner().ActiveSelf());
    EXPECT_FALSE(PlayerData::Instance().tutorials.Value().isShowedCrystalButtonFocus) << "offered again";

    item->GetUpgradeButton()->SetActive(true);
    // The first try left the counter flag unset, so the same tutor can start again once the button
    // is back.
    tutor->StartTutorial();
    Seconds(1.5f);
    ASSERT_TRUE(tutor->IsTutor());
    SetLevel(1);
    // 5 s leave room for the counter step to end untouched, which takes about 3.2 s.
    EXPECT_GE(SecondsUntil([&] { return !tutor->IsTutor(); }, 5.f), 0.f);
    EXPECT_TRUE(PlayerData::Instance().tutorials.Value().isShowedCrystalButtonFocus);
}

// ---- the game's own scene

TEST(RoomTutorialsSceneTest, TheRoomsPopupsStandOverItsTutorialsAndTheDialogsOverThem) {
    hearth::statics::ResetAll();
    // This test has no fixture, so it installs the quiet kit itself, before the scene is made, and
    // takes it out at the end.
    QuibKit::Install(std::make_unique<hearth::testing::QuietQuibKit>());
    hearth::World world;
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    hearth::Handle<hearth::Object> scene = content.Instantiate("scenes/Main");
    ASSERT_TRUE(scene);
    // Gives an element's place among the screens and checks that it is their direct child, because
    // indices under different parents cannot be compared. A missing element is reported and gives
    // -1 instead of being dereferenced.
    auto indexOf = [&](hearth::Component* element, const char* what) {
        EXPECT_NE(element, nullptr) << what;
        EXPECT_TRUE(element && element->Owner().Parent() == scene->GetInChildren<UIScreens>(true)->OwnerHandle())
            << what << " stands among the screens";
        return element ? element->Owner().SiblingIndex() : -1;
    };
    // The lookups pass true to include inactive objects, since the screens and popups may be
    // switched off in the scene as loaded.
    const int room = indexOf(scene->GetInChildren<ScreenRoom>(true), "room screen");
    const int dark = indexOf(scene->GetInChildren<WidgetCrystalsTutor>(true), "crystals dark");
    const int firstRun = indexOf(scene->GetInChildren<WidgetIdleFocus>(true), "first-run tutorial");
    const int dialog = indexOf(scene->GetInChildren<ScreenPauseGame>(true), "pause dialog");
    EXPECT_GT(dark, room);
    EXPECT_GT(firstRun, room);
    const std::pair<hearth::Component*, const char*> popups[] = {
        {scene->GetInChildren<ScreenIdlePresent>(true), "room's present"},
        {scene->GetInChildren<ScreenKitchenUnlocked>(true), "kitchen popup"},
        {scene->GetInChildren<WidgetOfflineIncome>(true), "offline income"}};
    // Each popup must lie above both tutorials, or the dark would cover it, and below the pause
    // dialog. Indices grow towards the front, so a greater one is drawn later and on top.
    for (auto [popup, what] : popups) {
        const int index = indexOf(popup, what);
        EXPECT_GT(index, dark) << what;
        EXPECT_GT(index, firstRun) << what;
        EXPECT_LT(index, dialog) << what;
    }
    // The installed kit is global, so it is removed before other tests run.
    QuibKit::Install(nullptr);
}

}  // namespace
