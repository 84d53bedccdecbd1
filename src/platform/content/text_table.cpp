/*
 * Holds the running language's table in one static state and answers key lookups from it.
 * SetLanguage loads a table and swaps it in, raising the version and then the event, so whoever
 * shows text can either poll or listen.
 */
#include "platform/content/text_table.h"

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/content/content.h"

#include <set>

namespace hearth {

HEARTH_ASSET(TextTable);

namespace texts {

namespace {
struct State {
    std::string language;
    std::shared_ptr<TextTable> table;
    std::set<std::string, std::less<>> missing;
    Event<> changed;
    std::uint64_t version = 1;
};
State& Get_() {
    static State state;
    return state;
}
}  // namespace

bool SetLanguage(const std::string& language) {
    State& s = Get_();
    Content* content = Content::TryCurrent();
    std::shared_ptr<TextTable> table = content ? content->Load<TextTable>("texts/" + language) : nullptr;
    if (!table) {
        log::Error("There is no text table for the language '{}'", language);
        return false;
    }
    // Nothing changes before this point, so a failed load leaves the former language showing.
    s.language = language;
    s.table = std::move(table);
    s.missing.clear();
    ++s.version;
    // Raised last, so that listeners calling Get already read the new table.
    s.changed();
    return true;
}

const std::string& Language() { return Get_().language; }

bool Has(std::string_view key) {
    const State& s = Get_();
    return s.table && s.table->texts.find(key) != s.table->texts.end();
}

// A found text is a reference into the table, so do not hold it across SetLanguage or Reset, which
// let go of that table.
const std::string& Get(std::string_view key) {
    static const std::string empty;
    State& s = Get_();
    if (s.table)
        if (auto it = s.table->texts.find(key); it != s.table->texts.end()) return it->second;
    if (s.missing.insert(std::string(key)).second)
        log::Warning("No text '{}' in the {} table", key, s.language.empty() ? "(no)" : s.language);
    return empty;
}

Event<>& OnChanged() { return Get_().changed; }
std::uint64_t Version() { return Get_().version; }

void Reset() {
    State& s = Get_();
    s.language.clear();
    s.table.reset();
    s.missing.clear();
    s.changed.Clear();
    // Counts on instead of returning to 1, so a version remembered from before does not match by
    // chance.
    ++s.version;
}

}  // namespace texts

HEARTH_STATIC_RESET(texts::Reset);

}  // namespace hearth
