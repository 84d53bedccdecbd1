/*
 * Gives tests a world whose results can be worked out by hand. A pointer tick stores one frame and
 * runs the world, whose input hook hands that frame to the UI exactly once. Text measuring and
 * caret placement share one line-breaking routine, so the two agree on where lines end. Content
 * readers can be run on values built in code, with a context that resolves nothing and gathers the
 * errors reported to it.
 */
#pragma once
// A world with a UI, a text layout of fixed advances, and helpers to build elements and play pointer ticks.

#include "platform/scene/fields.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hearth::ui::testing {

/// Every code point advances half the font size; lines are one font size high; wraps at any character.
class FixedAdvanceText : public TextLayoutService {
public:
    static constexpr float kAdvance = 0.5f;

    // The width is that of the longest line. At font size 40 each character takes 20, so seven
    // characters wrapped in a box 100 wide give lines of 5 and 2 and a size of 100 by 80. Empty
    // text still measures one line high.
    TextMetrics Measure(std::string_view utf8, const TextBox& box) override {
        auto lines = Lines(utf8, box);
        TextMetrics m;
        m.lines = int(lines.size());
        for (int n : lines) m.size.x = std::max(m.size.x, n * kAdvance * box.fontSize);
        m.size.y = m.lines * box.fontSize;
        return m;
    }

    void Carets(std::string_view utf8, const TextBox& box, std::vector<Vec2>& out) override {
        out.clear();
        auto lines = Lines(utf8, box);
        Vec2 f = AlignmentFactors(box.alignment);
        float height = lines.size() * box.fontSize;
        // Carets are in box units with y upwards, so lines are laid from the top down. A factor of
        // 0 puts the text at the top or left, 1 at the bottom or right. For "ab" at size 40 in a
        // 200 by 100 box with both factors 0.5, top is 100 - 60 * 0.5 = 70, left is 80, and the
        // carets stand at x 80, 100 and 120, y 30.
        float top = box.size.y - (box.size.y - height) * f.y;
        float advance = kAdvance * box.fontSize;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            float left = (box.size.x - lines[line] * advance) * f.x;
            float bottom = top - (line + 1) * box.fontSize;
            for (int i = 0; i < lines[line]; ++i) out.push_back({left + i * advance, bottom});
            // The break (or the end) has its caret after the line's last character.
            out.push_back({left + lines[line] * advance, bottom});
        }
    }

private:
    // Code points per line; a "\n" ends a line.
    static std::vector<int> Lines(std::string_view utf8, const TextBox& box) {
        std::vector<int> lines{0};
        // At least one character per line: with 0 the test below would match only an empty line,
        // and the text would run on without further breaks. Without wrapping, or with no width,
        // the limit is too large to matter.
        int perLine = box.wrap && box.size.x > 0.f ? std::max(1, int(box.size.x / (kAdvance * box.fontSize))) : 1 << 30;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(utf8[i]);
            // Skipping these counts code points rather than bytes, so a two-byte letter advances
            // once.
            if ((c & 0xC0) == 0x80) continue;  // Continuation byte.
            if (c == '\n') {
                lines.push_back(0);
                continue;
            }
            // Breaks only when another character arrives, so text that exactly fills a line leaves
            // no empty line after it.
            if (lines.back() == perLine) lines.push_back(0);
            ++lines.back();
        }
        return lines;
    }
};

/// A content value built in code: a number, a text, a list or an object.
class TestNode : public DataNode {
public:
    TestNode(double number) : kind_(Kind::Number), number_(number) {}
    // Keeps a literal 0 unambiguous, which could otherwise turn into a double or a null text
    // pointer.
    TestNode(int number) : TestNode(double(number)) {}
    TestNode(const char* text) : kind_(Kind::String), text_(text) {}
    static TestNode List(std::vector<TestNode> items) {
        TestNode n(0.0);
        n.kind_ = Kind::Array;
        n.items_ = std::move(items);
        return n;
    }
    // Keys and values go into two parallel vectors, so index i names the same member in both.
    // Order is kept and duplicates are not merged; Find returns the first.
    static TestNode Members(std::vector<std::pair<std::string, TestNode>> members) {
        TestNode n(0.0);
        n.kind_ = Kind::Object;
        for (auto& [k, v] : members) {
            n.keys_.push_back(k);
            n.items_.push_back(std::move(v));
        }
        return n;
    }
    Kind GetKind() const override { return kind_; }
    bool AsBool() const override { return false; }
    double AsNumber() const override { return number_; }
    std::string AsString() const override { return text_; }
    std::size_t Size() const override { return items_.size(); }
    // Unchecked: the index must be below Size().
    const DataNode& At(std::size_t i) const override { return items_[i]; }
    std::vector<std::string> Keys() const override { return keys_; }
    // The pointer leads into this node's own items and is good only while the node lives
    // unchanged. Numbers, texts and lists have no keys and give null.
    const DataNode* Find(std::string_view key) const override {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key) return &items_[i];
        return nullptr;
    }
    std::string Where() const override { return "test"; }

private:
    Kind kind_;
    double number_ = 0;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<TestNode> items_;
};

/// Reads with no references or assets; collects errors.
class TestContext : public ReadContext {
public:
    Handle<Object> Base() const override { return {}; }
    // The callback is dropped and never run, so nothing that waits for a reference gets resolved.
    void Defer(std::string, const DataNode&, std::function<bool(Handle<Object>)>) override {}
    std::shared_ptr<Asset> LoadAsset(std::string_view, const DataNode&) override { return nullptr; }
    bool PaletteColor(std::string_view, Color&) const override { return false; }
    void Error(const DataNode&, std::string message) override { errors.push_back(std::move(message)); }
    std::vector<std::string> errors;
};

class UiTest : public ::testing::Test {
protected:
    UiTest() { ui.SetTextLayout(&text); }

    /// A root canvas that fills the screen.
    Handle<Object> MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        Handle<Object> o = world.Create(name);
        o->Add<Canvas>().SetSortingOrder(sortingOrder);
        return o;
    }
    /// An element placed at a point of its parent with a fixed size.
    Handle<Object> MakeElement(const std::string& name, Handle<Object> parent, Vec2 anchor = Vec2(0.5f),
                               Vec2 position = Vec2(0.f), Vec2 size = Vec2(100.f)) {
        Handle<Object> o = world.Create(name, parent);
        o->Add<RectTransform>().Place(anchor, position, size);
        return o;
    }
    Handle<Object> MakeImage(const std::string& name, Handle<Object> parent, Vec2 anchor = Vec2(0.5f),
                             Vec2 position = Vec2(0.f), Vec2 size = Vec2(100.f)) {
        Handle<Object> o = MakeElement(name, parent, anchor, position, size);
        o->Add<Image>();
        return o;
    }

    /// Feeds one tick of pointer input at the start of the next frame, then runs the frame.
    void Tick(Vec2 position, bool pressed = false, bool released = false) {
        PointerFrame frame;
        frame.position = position;
        frame.pressed = pressed;
        frame.released = released;
        Tick(frame);
    }
    // The frame is used up within this call, by the hook below, before the rest of the world's
    // frame is checked by the test.
    void Tick(const PointerFrame& frame) {
        next_ = frame;
        feed_ = true;
        world.Tick();
    }
    // Repeats the last fed position with no press or release, as a pointer that stays where it
    // was.
    void Tick() { Tick(PointerFrame{last_}); }

    World world;
    UiSystem ui{world};
    FixedAdvanceText text;

private:
    // Clearing the flag makes a plain world.Tick() feed no pointer input. The lambda uses members
    // declared after it, so it must not run before the fixture is fully constructed.
    int hook_ = world.AddHook(Stage::Input, [this] {
        if (!feed_) return;
        feed_ = false;
        last_ = next_.position;
        ui.Events().Feed(next_);
    });
    PointerFrame next_;
    Vec2 last_{0.f};
    bool feed_ = false;
};

// Checks both components without stopping the test, so one failure does not hide the other.
inline void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace hearth::ui::testing
