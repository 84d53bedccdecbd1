// Texts by key on labels, and children fanned out on a circle.

#include "core/screens/circle_layout.h"
#include "core/screens/localization_text.h"

#include "support/quiet_quibkit.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/screen/world_label.h"
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

/// A publisher SDK with a few texts, which a test may change.
struct TextsQuibKit : hearth::testing::QuietQuibKit {
    // The transparent comparison lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> texts;
    bool hasLocalizedMessage(std::string_view key) const override { return texts.find(key) != texts.end(); }
    std::string getLocalizedString(std::string_view key) const override {
        auto found = texts.find(key);
        return found == texts.end() ? std::string() : found->second;
    }
};

TEST(LocalizationText, ShowsTheKeysTextFormattedWithBreaksAndFollowsLanguageChanges) {
    auto owned = std::make_unique<TextsQuibKit>();
    // Install takes ownership of the object, so this reference is kept to change the texts later.
    // It stays valid only while this SDK is the installed one.
    TextsQuibKit& sdk = *owned;
    // The doubled backslash puts a backslash and the letter n into the text, two characters and
    // not a line break; the label has to turn them into its own break tag.
    sdk.texts = {{"reward", "Get {0} coins!"}, {"two_lines", "Nice\\nroll"}, {"braces", "{{0}} is {0}, {1} stays"}};
    QuibKit::Install(std::move(owned));
    hearth::World world;
    // The object starts inactive so that key and values are in place before it is enabled;
    // enabling it writes the first text.
    hearth::Handle<hearth::Object> object = world.CreateInactive("Label");
    hearth::ui::Label& label = object->Add<hearth::ui::Label>();
    LocalizationText& text = object->Add<LocalizationText>();
    text.key = "reward";
    text.values = {"5"};
    object->SetActive(true);
    EXPECT_EQ(label.text, "Get 5 coins!");

    text.SetKey("two_lines");
    EXPECT_EQ(label.text, "Nice<br>roll");
    text.SetKey("braces");
    // Doubled braces come out as single ones and are not filled in, while {1} has no value to take
    // and is left as written.
    EXPECT_EQ(label.text, "{0} is 5, {1} stays");
    // An index too large for an integer must neither overflow nor throw: it stays as text, and the
    // {0} after it is still filled.
    EXPECT_EQ(FormatComposite("{99999999999999999999} and {0}", {"x"}), "{99999999999999999999} and x");
    text.SetKey("missing");
    EXPECT_EQ(label.text, "");

    text.SetKey("reward");
    sdk.texts["reward"] = "{0} 枚金币！";
    // The first pair of brackets fetches the event, the second raises it. Changing the table alone
    // does not touch the label.
    LocalizationWraper::OnChangeLanguage()();
    EXPECT_EQ(label.text, "5 枚金币！");
    object->SetActive(false);
    sdk.texts["reward"] = "changed";
    LocalizationWraper::OnChangeLanguage()();
    EXPECT_EQ(label.text, "5 枚金币！");  // a disabled label no longer listens
}

TEST(LocalizationText, WritesAWorldLabelWhenItsObjectHasNoScreenLabel) {
    auto owned = std::make_unique<TextsQuibKit>();
    owned->texts = {{"opens", "Opens in {0}"}};
    QuibKit::Install(std::move(owned));
    hearth::World world;
    hearth::Handle<hearth::Object> object = world.CreateInactive("Sign");
    hearth::WorldLabel& sign = object->Add<hearth::WorldLabel>();
    LocalizationText& text = object->Add<LocalizationText>();
    text.key = "opens";
    object->SetActive(true);
    // The key was shown without values at first; SetContext supplies them and rewrites the label
    // at once.
    text.SetContext({"3"});
    EXPECT_EQ(sign.text, "Opens in 3");
    text.SetKey("missing");
    EXPECT_EQ(sign.text, "");
}

TEST(CircleLayout, FansChildrenOutAroundTheTopLastChildFirst) {
    hearth::World world;
    hearth::Handle<hearth::Object> fan = world.Create("Fan");
    fan->Add<hearth::ui::RectTransform>();
    std::vector<hearth::ui::RectTransform*> children;
    for (int i = 0; i < 3; ++i) children.push_back(&world.Create("Child", fan)->Add<hearth::ui::RectTransform>());
    CircleLayout& layout = fan->Add<CircleLayout>();
    layout.radius = 100;
    layout.offset = 30;
    layout.Arrange();
    auto degrees = [](hearth::ui::RectTransform* child) {
        hearth::Vec2 p = child->AnchoredPosition();
        return std::atan2(p.y, p.x) * 180.f / 3.14159265f;
    };
    // Neighbours stand 30 degrees apart and the group is centred on 90, the top. Three children
    // thus span 60 degrees: 60, 90 and 120, with the last child at the smallest angle.
    EXPECT_NEAR(degrees(children[2]), 60.f, 1e-3f);
    EXPECT_NEAR(degrees(children[1]), 90.f, 1e-3f);
    EXPECT_NEAR(degrees(children[0]), 120.f, 1e-3f);
    EXPECT_NEAR(glm::length(children[0]->AnchoredPosition()), 100.f, 1e-3f);
    ASSERT_EQ(layout.childs.size(), 3u);
    // The layout's own list runs against the order of the children in the tree.
    EXPECT_EQ(layout.childs.front().Get(), children[2]);
}

}  // namespace
