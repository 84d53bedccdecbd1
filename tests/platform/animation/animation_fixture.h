/*
 * Gives each test a private content folder, a world stepped by hand and a log capture, plus two
 * components to watch. A test writes its JSON with Write, builds objects from it with Make and
 * moves time with Tick; Recorder then holds the callbacks in the order they came, and
 * LoggedMentioning searches the captured messages. SetUp must run before Write or Make, since both
 * depend on the folder or content it creates.
 */
#pragma once
// A world, a content folder of small JSON files written by each test, and a component that records what animation
// tells its object.

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/base/log.h"
#include "platform/content/content.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace animation_test {

using namespace hearth;

/// Records events as "name" or "name:argument", and state callbacks as "enter Walk", "exit Idle".
struct Recorder : Component, AnimationEventListener, AnimatorStateListener {
    std::vector<std::string> seen;
    bool updates = false;  ///< Also record "update State".
    void OnAnimationEvent(const AnimationEvent& e) override {
        seen.push_back(e.argument.empty() ? std::string(e.name) : std::string(e.name) + ":" + std::string(e.argument));
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& s) override {
        seen.push_back("enter " + std::string(s.name));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& s) override {
        // Off by default, as a line for each step would crowd the exact sequences that tests
        // compare.
        if (updates) seen.push_back("update " + std::string(s.name));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s) override { seen.push_back("exit " + std::string(s.name)); }
    int Count(const std::string& what) const { return static_cast<int>(std::count(seen.begin(), seen.end(), what)); }
};

/// A component value that clips may drive, as a renderer or UI element would offer one.
struct Gauge : Component {
    float fill = 0.f;
};

class AnimationTest : public ::testing::Test {
protected:
    // A step of 0.125 s is a power of two, so sums of steps stay exact in a float and tests can
    // compare them directly.
    explicit AnimationTest(float tickSeconds = 0.125f) : world(WorldOptions{.tickSeconds = tickSeconds}) {}

    void SetUp() override {
        // The process id and test name keep tests running side by side out of each other's
        // folders.
        root =
            std::filesystem::temp_directory_path() / ("animation-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        content = std::make_unique<Content>(root.string());
        // The lambda captures nothing, so the fixture reaches it through self; TearDown clears the
        // listener before that pointer goes stale.
        log::SetListener(
            [](log::Level level, std::string_view message, void* self) {
                if (level >= log::Level::Warning) static_cast<AnimationTest*>(self)->logged.emplace_back(message);
            },
            this);
    }
    void TearDown() override {
        log::SetListener(nullptr, nullptr);
        content.reset();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root / name).parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before anything loads it.
        std::ofstream(root / name) << text;
    }
    Handle<Object> Make(const std::string& templatePath) {
        Handle<Object> made = content->Instantiate(templatePath);
        auto errors = content->TakeErrors();
        // The message is evaluated only on failure, so errors[0] is not read from an empty list.
        EXPECT_TRUE(errors.empty()) << errors[0];
        return made;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Tick();
    }
    int LoggedMentioning(const std::string& part) const {
        return static_cast<int>(std::count_if(logged.begin(), logged.end(),
                                              [&](const std::string& m) { return m.find(part) != std::string::npos; }));
    }

    World world;
    std::filesystem::path root;
    std::unique_ptr<Content> content;
    std::vector<std::string> logged;
};

}  // namespace animation_test
