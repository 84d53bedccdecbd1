#pragma once
// The game's texts by key, one table per language (content/texts/en.json, content/texts/zh-Hans.json):
//
//     {"type": "TextTable", "language": "en", "texts": {"praise_perfect": "Perfect!"}}
//
// Labels that name a key show the running language's text; a key the table lacks shows nothing and is logged once.

#include "platform/scene/event.h"
#include "platform/scene/fields.h"

#include <map>
#include <string>

namespace hearth {

class TextTable : public Asset {
public:
    void Describe(Fields& f) override {
        f("language", language);
        f("texts", texts);
    }
    std::string language;
    std::map<std::string, std::string, std::less<>> texts;
};

namespace texts {
/// Loads content/texts/<language>.json; false (logged) when there is no such table.
bool SetLanguage(const std::string& language);
const std::string& Language();
bool Has(std::string_view key);
/// The text, or an empty one (logged once per key) when the table lacks it.
const std::string& Get(std::string_view key);
/// Raised after the language changed.
Event<>& OnChanged();
/// Grows with every change of language, so that labels can tell when to look their text up again.
std::uint64_t Version();
void Reset();
}  // namespace texts

}  // namespace hearth
