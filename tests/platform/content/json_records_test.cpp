/*
 * Sends a record through ToJson and FromJson and compares what comes back, then feeds in text that
 * must be refused. A record names its fields in one Describe method taking a Fields, and both
 * directions go through it, so reading and writing share the same names. The last test does the
 * same with integers too large for a double.
 */
#include "platform/content/json_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

using namespace hearth;

namespace {

enum class Kind { Knife, Plate };

struct Item {
    std::string name;
    bool selected = false;
    void Describe(Fields& f) {
        f("name", name);
        f("selected", selected);
    }
    // EXPECT_EQ on the two item vectors needs this to compare them element by element.
    bool operator==(const Item&) const = default;
};

struct Saved {
    int level = 1;
    float volume = 0.5f;
    Kind kind = Kind::Knife;
    std::vector<Item> items;
    std::map<std::string, int> counts;
    std::optional<Vec3> spot;
    void Describe(Fields& f) {
        f("level", level);
        f("volume", volume);
        f("kind", kind);
        f("items", items);
        f("counts", counts);
        f("spot", spot);
    }
};

}  // namespace

// Stands at global scope, after Kind is declared and before a test converts one, which is why the
// unnamed namespace is closed and reopened around it.
HEARTH_ENUM_NAMES(Kind, Knife, Plate);

namespace {

TEST(JsonRecords, RecordsAndPlainValuesGoToTextAndBack) {
    Saved saved;
    saved.level = 7;
    saved.volume = 0.25f;
    saved.kind = Kind::Plate;
    saved.items = {{"K_Default", true}, {"P_Gold \"shiny\"", false}};
    saved.counts = {{"keys", 2}};
    saved.spot = Vec3(1, 2.5f, -3);
    std::string text = ToJson(saved);
    // Forty characters cover the first three fields with their commas (11 + 14 + 15), which pins
    // the field order, the lack of spaces and the enum written by name.
    EXPECT_EQ(text.substr(0, 40), R"({"level":7,"volume":0.25,"kind":"Plate",)");
    // The defaults differ from every value set above, so a field that was not read back would
    // show.
    Saved back;
    std::string error;
    ASSERT_TRUE(FromJson(text, back, &error)) << error;
    EXPECT_EQ(back.level, 7);
    EXPECT_FLOAT_EQ(back.volume, 0.25f);
    EXPECT_EQ(back.kind, Kind::Plate);
    EXPECT_EQ(back.items, saved.items);
    EXPECT_EQ(back.counts, saved.counts);
    ASSERT_TRUE(back.spot);
    EXPECT_FLOAT_EQ(back.spot->y, 2.5f);

    std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(ToJson(numbers), "[1,2,3]");
    EXPECT_EQ(ToJson(std::string("a\nb")), R"("a\nb")");
    int value = 0;
    EXPECT_TRUE(FromJson("42", value));
    EXPECT_EQ(value, 42);
}

TEST(JsonRecords, BrokenTextOrWrongTypesAreRefusedWithTheField) {
    Saved saved;
    std::string error;
    EXPECT_FALSE(FromJson("{\"level\":", saved, &error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos);
    EXPECT_FALSE(FromJson(R"({"level": "seven"})", saved, &error));
    EXPECT_NE(error.find("/level"), std::string::npos) << error;
    // A misspelt key is an error that names the key; it is not skipped with level left at its
    // default.
    EXPECT_FALSE(FromJson(R"({"levle": 3})", saved, &error));
    EXPECT_NE(error.find("levle"), std::string::npos) << error;
    // JSON has no way to write NaN, so null takes its place and the text stays valid.
    float nan = std::nanf("");
    EXPECT_EQ(ToJson(nan), "null");
}

TEST(JsonRecords, SixtyFourBitIntegersAreReadAndWrittenToTheLastBit) {
    // Values past 2^53, which a double would round: the flagged tick stamps of saved instants are such.
    struct Stamp {
        std::int64_t at = 0;
        void Describe(Fields& f) { f("at", at); }
    } stamp;
    std::string error;
    ASSERT_TRUE(FromJson(R"({"at": -8584216068854765808})", stamp, &error)) << error;
    EXPECT_EQ(stamp.at, INT64_C(-8584216068854765808));
    // Doubles of this size lie 1024 apart.
    stamp.at = INT64_C(-8584216068854765807);  // odd: no double lies on it
    Stamp back;
    ASSERT_TRUE(FromJson(ToJson(stamp), back, &error)) << error;
    EXPECT_EQ(back.at, INT64_C(-8584216068854765807));
}

}  // namespace
