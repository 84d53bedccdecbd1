// Every word of the screens fits its box in both languages, on a 540x960 and a 1080x2400 window: a label that would
// need less than its smallest size spills out of its box (or is cut by it).

#include "ui/screens/hud/gameplay_hud.h"
#include "ui/screens/level_end/screen_win_game.h"
#include "ui/screens/screen_start_game.h"
#include "ui/tutorials/widget_tutorial.h"

#include "support/log_recorder.h"
#include "support/quiet_quibkit.h"
#include "support/scripted_channel.h"

#include "core/screens/ui_screens.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/content/text_table.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/screen/ui_text.h"
#include "platform/sdk/quibkit.h"
#include "platform/sdk/xr.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// Texts by key from the running language's table, so that labels set by key through the publisher are checked too.
struct TableQuibKit : hearth::testing::QuietQuibKit {
    bool hasLocalizedMessage(std::string_view key) const override { return hearth::texts::Has(key); }
    std::string getLocalizedString(std::string_view key) const override {
        return hearth::texts::Has(key) ? hearth::texts::Get(key) : std::string();
    }
};

/// Switches on every part of the object and below, so that every word that may show is laid out.
void ShowAll(hearth::Object& object) {
    object.SetActive(true);
    for (const hearth::Handle<hearth::Object>& child : object.Children())
        if (child) ShowAll(*child);
}

/// Checks every shown label at and below the object; says how many.
int CheckLabels(hearth::Object& object, hearth::UiText& text, const std::string& where) {
    if (!object.ActiveInHierarchy()) return 0;
    int checked = 0;
    if (auto* label = object.Get<hearth::ui::Label>(); label && !label->Shown().empty()) {
        ++checked;
        hearth::Vec2 box = hearth::ui::RectOf(object)->Size();
        hearth::ui::TextBox asked{label->font, label->FittedSize(), box, label->alignment, label->wrap};
        hearth::Vec2 needs = text.Measure(label->Shown(), asked).size;
        EXPECT_TRUE(needs.x <= box.x + 0.5f && needs.y <= box.y + 0.5f)
            << where << ": '" << label->Shown() << "' in " << object.Name() << " needs " << needs.x << " x " << needs.y
            << " at size " << label->FittedSize() << ", its box is " << box.x << " x " << box.y;
    }
    for (const hearth::Handle<hearth::Object>& child : object.Children())
        if (child) checked += CheckLabels(*child, text, where);
    return checked;
}

TEST(ScreenTexts, EveryWordFitsItsBoxInBothLanguagesAndWindowShapes) {
    hearth::test::LogRecorder log;
    hearth::UiText text;
    for (const char* language : {"en", "zh-Hans"}) {
        for (hearth::Vec2 window : {hearth::Vec2(540.f, 960.f), hearth::Vec2(1080.f, 2400.f)}) {
            hearth::statics::ResetAll();
            Xr::Install(std::make_unique<hearth::testing::ScriptedChannel>());
            QuibKit::Install(std::make_unique<TableQuibKit>());
            {
                hearth::World world;
                hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
                ASSERT_TRUE(hearth::texts::SetLanguage(language));
                hearth::ui::UiSystem ui(world, {.windowPixels = window});
                ui.SetTextLayout(&text);
                hearth::Handle<hearth::Object> scene = content.Instantiate("scenes/Main");
                ASSERT_TRUE(scene);
                world.Tick();
                std::string where =
                    std::string(language) + " " + std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
                int labels = 0;
                for (const hearth::Handle<hearth::Component>& element : UIScreens::Instance().GetElements()) {
                    if (!element || dynamic_cast<hearth::ui::RectTransform*>(element.Get())) continue;
                    hearth::Object& root = element->Owner();
                    if (!hearth::ui::RectOf(root)) continue;  // the simulated ad has its own canvas and test
                    ShowAll(root);
                    ui.Layout();
                    labels += CheckLabels(root, text, where);
                }
                EXPECT_GE(labels, 8) << where << ": the screens' words are all there to check";
                // The stations' tips fill one window in turn: each must fit it at the tip's own size.
                WidgetTutorial* tip = UIScreens::Instance().GetElement<WidgetTutorial>();
                ASSERT_TRUE(tip);
                for (const char* key : {"tutorial_hold_to_roll", "tutorial_hold_to_slice", "tutorail_move_the_knife_fish",
                                        "tutorail_move_the_knife", "select_food", "tutorial_select_decorator",
                                        "tutorial_move_the_decorator", "tutorial_select_topping", "Hold to Sprinkle"}) {
                    ShowAll(tip->Owner());
                    hearth::ui::Label* label = tip->tipLabel->Label();
                    label->fontSize = static_cast<float>(tip->fontSize);
                    label->SetText(hearth::texts::Get(key));
                    ui.Layout();
                    EXPECT_EQ(CheckLabels(tip->tipLabel->Owner(), text, where + " " + key), 1);
                }
                // Words the screens pick at run time: the HUD's praise and scold, the bonus HUD's strip, the win
                // post's nicknames, comments and ribbon.
                auto fits = [&](LocalizationText* label, const std::vector<std::string>& keys,
                                std::vector<std::string> values = {}) {
                    ASSERT_TRUE(label);
                    for (const std::string& key : keys) {
                        label->SetContext(values);
                        label->SetKey(key);
                        ui.Layout();
                        EXPECT_EQ(CheckLabels(label->Owner(), text, where + " " + key), 1);
                    }
                };
                auto keysOf = [](const auto& list) {
                    std::vector<std::string> keys;
                    for (const auto& entry : list) keys.push_back(entry.key);
                    return keys;
                };
                ScreenGameplay* hud = UIScreens::Instance().GetElement<ScreenGameplay>();
                ASSERT_TRUE(hud);
                fits(hud->words.Get(), keysOf(hud->goodWords));
                fits(hud->words.Get(), keysOf(hud->badWords));
                ScreenBonusGameplay* bonus = UIScreens::Instance().GetElement<ScreenBonusGameplay>();
                ASSERT_TRUE(bonus);
                for (LocalizationText* label : {bonus->label0.Get(), bonus->label1.Get()})
                    fits(label, {bonus->vipGuestLocalization, bonus->bonusLevelLocalization});
                ScreenWinGame* win = UIScreens::Instance().GetElement<ScreenWinGame>();
                ASSERT_TRUE(win);
                fits(win->nicknameText.Get(), win->nicknames);
                for (const ScreenWinGame::AwardPack& pack : win->awardPacks) fits(win->commentText.Get(), pack.commentsPack);
                fits(win->levelText.Get(), {"win_vip_guest"});
                fits(win->levelText.Get(), {"win_level"}, {"188"});
            }
            Xr::Install(nullptr);
            QuibKit::Install(nullptr);
        }
    }
}

}  // namespace
