// Every nickname the leaderboard can draw shows whole, in both languages, on the city's restaurant labels and on the
// leaderboard's rows: none is cut short (a city label may break it over two lines), and none spills out of its box.

#include "world/city/leader_board_system.h"
#include "world/city/player_label.h"
#include "world/city/restaurant_info.h"

#include "platform/base/statics.h"
#include "platform/content/content.h"
#include "platform/content/text_table.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/screen/ui_text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The file is read into memory and split line by line. If it can't be opened the list comes back
// empty, which the test's size check turns into a failure.
std::vector<std::string> Nicknames() {
    std::ifstream file(std::string(KEL_CONTENT_DIR) + "/files/nicknames.txt");
    std::stringstream all;
    all << file.rdbuf();
    std::vector<std::string> names;
    for (std::string line; std::getline(all, line);) {
        // getline() drops only the '\n', so a file with Windows line ends leaves a '\r' on each
        // name. A line holding nothing else becomes empty here and is skipped by the next check.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

/// The label's words at the size it fits them to, against its box: empty when they fit.
std::string Spill(hearth::ui::Label& label, hearth::UiText& text) {
    hearth::Vec2 box = hearth::ui::RectOf(label.Owner())->Size();
    // Measuring with the label's own font, fitted size, alignment and wrap keeps the result
    // comparable with the label's box.
    hearth::ui::TextBox asked{label.font, label.FittedSize(), box, label.alignment, label.wrap};
    hearth::Vec2 needs = text.Measure(label.Shown(), asked).size;
    // Half a unit is allowed for rounding: in a box 200 wide, a text of 200.5 passes and one of
    // 200.6 is reported.
    if (needs.x <= box.x + 0.5f && needs.y <= box.y + 0.5f) return {};
    return "needs " + std::to_string(needs.x) + " x " + std::to_string(needs.y) + " at size " +
           std::to_string(label.FittedSize()) + ", its box is " + std::to_string(box.x) + " x " + std::to_string(box.y);
}

}  // namespace

TEST(NicknameLabels, EveryNicknameShowsWholeOnTheCityLabelAndTheLeaderboardRow) {
    const std::vector<std::string> names = Nicknames();
    // With an empty or truncated list the loop below would check little or nothing and still pass.
    ASSERT_GE(names.size(), 100u);
    hearth::UiText text;
    for (const char* language : {"en", "zh-Hans"}) {
        // The statics are reset before the world and content are built, so each language starts
        // afresh.
        hearth::statics::ResetAll();
        hearth::World world;
        hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
        ASSERT_TRUE(hearth::texts::SetLanguage(language));
        hearth::ui::UiSystem ui(world, {.windowPixels = {540.f, 960.f}});
        ui.SetTextLayout(&text);
        hearth::Handle<hearth::Object> canvas = world.Create("UI");
        canvas->Add<hearth::ui::Canvas>();
        world.Tick();
        hearth::Handle<hearth::Object> city = content.Instantiate("ui/screens/city/restaurant_label", canvas);
        hearth::Handle<hearth::Object> row = content.Instantiate("ui/screens/city/leader_row", canvas);
        ASSERT_TRUE(city && row);
        hearth::ui::RectOf(*row)->SetSizeDelta({920.f, 150.f});  // as wide as the leaderboard's list
        RestaurantInfo* info = city->Get<RestaurantInfo>();
        PlayerLabel* board = row->Find("Label")->Get<PlayerLabel>();
        ASSERT_TRUE(info && board && info->_nickName && board->PlayerName());
        ui.Layout();
        for (const std::string& name : names) {
            // The id and the second argument of Setup() are the same for each name, so the
            // nickname is all that varies.
            IdlePlayer player;
            player.id = 7;
            player.nickname = name;
            info->Setup(player, 5);
            board->SetName(name);
            // Laid out again after both names are set, so the sizes read below belong to this name
            // and not to the previous one.
            ui.Layout();
            std::string shown = info->_nickName->Shown();
            // The city label may add line breaks to a name. With them removed, "AB" shown as
            // "A\nB" still equals the nickname, while a shortened name does not.
            std::erase(shown, '\n');
            EXPECT_EQ(shown, name) << language << ": the city label cut it";
            EXPECT_EQ(Spill(*info->_nickName, text), "") << language << " city label: " << name;
            EXPECT_EQ(Spill(*board->PlayerName(), text), "") << language << " leaderboard row: " << name;
        }
    }
}
