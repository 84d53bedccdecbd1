// Every text key that content or code shows has an entry in both languages, and every character of both tables is
// in one of the game's fonts: a forgotten entry would show an empty label, a missing glyph a box.

#include "core/items/item.h"
#include "core/screens/localization_text.h"

#include "platform/content/content.h"
#include "platform/content/text_table.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/screen/ui_text.h"
#include "platform/text/utf8.h"
#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// Key -> where it is used.
using Uses = std::map<std::string, std::string>;

// Walks the object and everything below it, depth first. The emplace keeps the first place found
// for a key, so a key used in many places is reported with one of them.
void CollectFromTree(const hearth::Object& object, const std::string& file, Uses& uses) {
    for (const std::unique_ptr<hearth::Component>& component : object.Components()) {
        // The key starts empty for each component, so one that is neither kind of label adds
        // nothing.
        std::string key;
        if (auto* label = dynamic_cast<hearth::ui::Label*>(component.get())) key = label->key;
        if (auto* localized = dynamic_cast<LocalizationText*>(component.get())) key = localized->key;
        if (!key.empty()) uses.emplace(key, file + ": " + object.Name());
    }
    for (const hearth::Handle<hearth::Object>& child : object.Children())
        if (child) CollectFromTree(*child, file, uses);
}

/// The keys of every label in every template (with each use's own parameters) and of every item's words.
Uses ContentKeys(hearth::Content& content) {
    Uses uses;
    for (const auto& entry : fs::recursive_directory_iterator(content.Root())) {
        // The path is made relative with forward slashes, so the comparison with "files/" below
        // holds on every platform.
        std::string relative = fs::relative(entry.path(), content.Root()).generic_string();
        // Only JSON files that load as assets are wanted; the raw files folder and the palette are
        // left out before Load is called on them.
        if (!entry.is_regular_file() || entry.path().extension() != ".json" || relative.starts_with("files/") ||
            relative == "palette.json")
            continue;
        std::shared_ptr<hearth::Asset> asset = content.Load(relative);
        // An asset of another type makes the cast null and is passed over, and so is a template
        // without a source tree.
        if (auto* made = dynamic_cast<hearth::Template*>(asset.get()); made && made->Source())
            CollectFromTree(*made->Source(), relative, uses);
        if (auto* item = dynamic_cast<Inventory::Item*>(asset.get())) {
            if (!item->presentName.empty()) uses.emplace(item->presentName, relative);
            if (!item->presentType.empty()) uses.emplace(item->presentType, relative);
        }
    }
    return uses;
}

/// Keys the code names as literals where it sets a label's key or looks a text up; "{}" in one stands for a number.
Uses CodeKeys(const fs::path& sources) {
    // The pattern finds a literal right after one of the listed assignments or calls, with an
    // optional fmt::format( between them, and captures the key as group 1. SetKey("reward") gives
    // reward. A key handed over in a variable is not seen, so a new way of naming keys in code has
    // to be added here.
    static const std::regex use(
        R"re((?:\bkey\s*=\s*|SetKey\(\s*|getLocalizedString\(\s*|hasLocalizedMessage\(\s*|ShowTutor\(\s*|_TEXT_KEY\s*=\s*)(?:fmt::format\(\s*)?"([A-Za-z][A-Za-z0-9_.]*(?:\{\}[A-Za-z0-9_.]*)*)")re");
    Uses uses;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The iterator keeps pointers into this string, so it must be a named variable that lives
        // through the loop, not a temporary.
        std::string body = text.str();
        for (auto it = std::sregex_iterator(body.begin(), body.end(), use); it != std::sregex_iterator(); ++it)
            uses.emplace((*it)[1].str(), fs::relative(entry.path(), sources).generic_string());
    }
    return uses;
}

// A key with {} counts as known as soon as one entry fits it with a number in that place; it does
// not prove that every number the code may produce has a text.
bool Known(const hearth::TextTable& table, const std::string& key) {
    if (key.find("{}") == std::string::npos) return table.texts.contains(key);
    // The key is rewritten as a regular expression: xr_promo_{}_name becomes xr_promo_[0-9]+_name.
    std::string pattern;
    for (std::size_t at = 0; at < key.size(); ++at) {
        if (key.compare(at, 2, "{}") == 0) {
            pattern += "[0-9]+";
            // Steps over the closing brace, as the pair was handled as one.
            ++at;
        } else if (std::isalnum(static_cast<unsigned char>(key[at])) || key[at] == '_') {
            pattern += key[at];
        } else {
            // Other characters are escaped, so a dot in a key matches only a dot.
            pattern += std::string("\\") + key[at];
        }
    }
    std::regex wanted(pattern);
    for (const auto& [name, text] : table.texts)
        if (std::regex_match(name, wanted)) return true;
    return false;
}

class TextKeysTest : public ::testing::Test {
protected:
    hearth::World world;
    // Must stay declared before the two tables: members are initialised in order of declaration,
    // and both load through it.
    hearth::Content content{KEL_CONTENT_DIR, KEL_GENERATED_DIR};
    std::shared_ptr<hearth::TextTable> en = content.Load<hearth::TextTable>("texts/en");
    std::shared_ptr<hearth::TextTable> zh = content.Load<hearth::TextTable>("texts/zh-Hans");
};

TEST_F(TextKeysTest, EveryKeyShownHasATextInBothLanguages) {
    // A table that failed to load is null, and everything below dereferences both.
    ASSERT_TRUE(en && zh);
    Uses uses = ContentKeys(content);
    Uses code = CodeKeys(fs::path(KEL_SOURCE_DIR) / "src");
    // These three known keys guard the search itself. If it found nothing, the loop below would
    // have nothing to check and would pass.
    EXPECT_TRUE(uses.contains("start_roll")) << "the start screen's labels are found";
    EXPECT_TRUE(code.contains("xr_privacy_title")) << "keys set in code are found";
    EXPECT_TRUE(code.contains("xr_promo_{}_name")) << "keys made in code are found";
    // A key found in both places keeps the content file as its origin; merge leaves the duplicate
    // behind in code.
    uses.merge(code);
    for (const auto& [key, where] : uses) {
        EXPECT_TRUE(Known(*en, key)) << "'" << key << "' (" << where << ") has no English text";
        EXPECT_TRUE(Known(*zh, key)) << "'" << key << "' (" << where << ") has no Chinese text";
    }
    // The tables are also compared with each other, which catches an entry that no search found
    // but that only one language has.
    for (const auto& [key, text] : en->texts) EXPECT_TRUE(zh->texts.contains(key)) << key << " is English only";
    for (const auto& [key, text] : zh->texts) EXPECT_TRUE(en->texts.contains(key)) << key << " is Chinese only";
}

TEST_F(TextKeysTest, TheFontsDrawEveryCharacterOfBothLanguages) {
    ASSERT_TRUE(en && zh);
    hearth::UiText fonts;
    // If HasGlyph said yes to everything, the loop below could never fail, so a private-use
    // character is tried first.
    EXPECT_FALSE(fonts.HasGlyph(U'\U0010FFFD')) << "a character no font has is told apart";
    for (const hearth::TextTable* table : {en.get(), zh.get()}) {
        for (const auto& [key, text] : table->texts) {
            // A set, so a character missing several times in one text is reported once.
            std::set<char32_t> missing;
            // There is no step in the loop header because Next moves the position past the
            // character it decodes, which may be several bytes long.
            for (std::size_t at = 0; at < text.size();) {
                char32_t c = hearth::utf8::Next(text, at);
                // A line feed breaks the line and is never drawn, so it needs no glyph.
                if (c != U'\n' && !fonts.HasGlyph(c)) missing.insert(c);
            }
            for (char32_t c : missing)
                ADD_FAILURE() << table->language << " '" << key << "' needs U+" << std::hex << std::uppercase
                              << static_cast<std::uint32_t>(c) << ", which no font has";
        }
    }
}

}  // namespace
