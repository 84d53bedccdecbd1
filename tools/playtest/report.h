#pragma once
// What a playtest run reports: its levels, screens, components, tick times and a hash of the final state, written
// as one JSON object.

#include "platform/scene/fields.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace playtest {

struct LevelRecord {
    int level = 0;
    std::string orderType;
    std::vector<std::string> stages;     ///< Stages really played, in order.
    std::map<std::string, int> results;  ///< Order results by stage.
    int paid = 0;                        ///< Money gained from the level's start to the next start screen.
    double seconds = 0.0;                ///< Game seconds from its start screen to its end.
    void Describe(hearth::Fields& f) {
        f("level", level);
        f("orderType", orderType);
        f("stages", stages);
        f("results", results);
        f("paid", paid);
        f("seconds", seconds);
    }
};

struct TickTimes {
    double p50 = 0.0, p99 = 0.0, max = 0.0;  ///< Milliseconds.
    void Describe(hearth::Fields& f) {
        f("p50", p50);
        f("p99", p99);
        f("max", max);
    }
};

struct Report {
    std::vector<LevelRecord> levels;
    std::vector<std::string> screens;
    std::vector<std::string> componentsSeen;
    std::vector<std::string> componentsUnseen;
    std::int64_t ticks = 0;
    TickTimes tickMs;
    std::int64_t liveObjects = 0;
    int errors = 0;
    std::string stateHash;
    void Describe(hearth::Fields& f) {
        f("levels", levels);
        f("screens", screens);
        f("componentsSeen", componentsSeen);
        f("componentsUnseen", componentsUnseen);
        f("ticks", ticks);
        f("tickMs", tickMs);
        f("liveObjects", liveObjects);
        f("errors", errors);
        f("stateHash", stateHash);
    }
};

std::string ToText(const Report& report);

/// The value below which the fraction `q` (0 to 1) of the samples lie, by the nearest rank; 0 for none.
double Percentile(std::vector<double> samples, double q);
TickTimes Summarise(const std::vector<double>& milliseconds);

/// Appends a name unless it is there already, keeping first-seen order.
void AddOnce(std::vector<std::string>& names, const std::string& name);

}  // namespace playtest
