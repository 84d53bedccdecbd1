/*
 * Turns JSON text into a SoundRecipe, strictly: wrong types, unknown names and unknown fields are
 * errors. A Fields object wraps each JSON object, copies the values that are present over the
 * defaults and remembers which keys were asked for. Once an object's readers have run, Finish
 * compares that list with the keys really there. Errors travel as exceptions that carry the
 * field's path, and ParseSoundRecipe turns them into a false result and a message.
 */
#include "platform/audio/sound_recipe.h"

#include <nlohmann/json.hpp>

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace hearth {
namespace {

using Json = nlohmann::json;

// A type of its own lets ParseSoundRecipe tell a well-formed text with wrong content from the JSON
// library's errors.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the fields of one JSON object; every key must be read, so that a misspelt field is an error, not a default.
class Fields {
public:
    // The path is the prefix for error messages and is empty for the recipe itself.
    Fields(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
        if (!object_.is_object()) Fail(path_, "expected an object");
    }

    // An absent key leaves out as it was, which is how defaults survive. A JSON null counts as
    // present and fails the type check. The other readers follow the same pattern.
    void Number(const char* key, float& out) {
        if (const Json* v = Take(key)) {
            if (!v->is_number()) Fail(At(key), "expected a number");
            out = v->get<float>();
        }
    }
    // A number written with a fraction or exponent, such as 44100.0, is refused because the
    // library stores it as a float.
    void Integer(const char* key, int& out) {
        if (const Json* v = Take(key)) {
            if (!v->is_number_integer()) Fail(At(key), "expected a whole number");
            out = v->get<int>();
        }
    }
    // The library stores a parsed whole number without a minus sign as unsigned, so -1 is rejected
    // here instead of wrapping to a huge seed.
    void Unsigned(const char* key, std::uint32_t& out) {
        if (const Json* v = Take(key)) {
            if (!v->is_number_unsigned()) Fail(At(key), "expected a whole number of 0 or more");
            out = v->get<std::uint32_t>();
        }
    }
    void Text(const char* key, std::string& out) {
        if (const Json* v = Take(key)) {
            if (!v->is_string()) Fail(At(key), "expected a string");
            out = v->get<std::string>();
        }
    }
    // Looks the text up in a table of name and value pairs. Matching is exact, so "Sine" is an
    // unknown name where "sine" is meant.
    template <class E, std::size_t N>
    void Name(const char* key, E& out, const std::array<std::pair<const char*, E>, N>& names) {
        if (const Json* v = Take(key)) {
            if (!v->is_string()) Fail(At(key), "expected a string");
            for (const auto& [name, value] : names) {
                if (*v == name) {
                    out = value;
                    return;
                }
            }
            Fail(At(key), "unknown name \"" + v->get<std::string>() + "\"");
        }
    }
    /// The nested object under key, or null when absent.
    const Json* Object(const char* key) { return Take(key); }
    // Builds the dotted path: key "cutoff" under "layers[1].filter" gives
    // "layers[1].filter.cutoff".
    std::string At(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

    /// Fails on the first key that no reader asked for.
    void Finish() const {
        // Call this after all readers, since a key becomes known by being asked for; a field read
        // later would be reported as unknown.
        for (const auto& item : object_.items()) {
            bool known = false;
            for (const std::string& k : taken_) known = known || k == item.key();
            if (!known) Fail(At(item.key().c_str()), "unknown field");
        }
    }

    [[noreturn]] static void Fail(const std::string& path, const std::string& what) {
        throw ParseError((path.empty() ? std::string("recipe") : path) + ": " + what);
    }

private:
    // The key is recorded even when it is absent. That does no harm, as Finish walks the keys of
    // the object and not this list.
    const Json* Take(const char* key) {
        taken_.emplace_back(key);
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    // Borrowed, not copied: the parsed document must outlive this reader and the pointers it hands
    // out.
    const Json& object_;
    std::string path_;
    std::vector<std::string> taken_;
};

// The spellings are part of the content format; renaming one makes the recipes that use it fail to
// load.
constexpr std::array<std::pair<const char*, Waveform>, 7> kWaves{{{"sine", Waveform::Sine},
                                                                  {"triangle", Waveform::Triangle},
                                                                  {"square", Waveform::Square},
                                                                  {"saw", Waveform::Saw},
                                                                  {"white", Waveform::WhiteNoise},
                                                                  {"pink", Waveform::PinkNoise},
                                                                  {"brown", Waveform::BrownNoise}}};
constexpr std::array<std::pair<const char*, FilterKind>, 4> kFilters{{{"none", FilterKind::None},
                                                                      {"lowpass", FilterKind::LowPass},
                                                                      {"highpass", FilterKind::HighPass},
                                                                      {"bandpass", FilterKind::BandPass}}};

// Gives a nested object its own reader and its own Finish, so a misspelt field is caught at
// whatever depth it sits. When the key is absent, read is not called and the nested defaults stay.
template <class Reader>
void ReadNested(Fields& parent, const char* key, Reader read) {
    if (const Json* v = parent.Object(key)) {
        Fields f(*v, parent.At(key));
        read(f);
        f.Finish();
    }
}

// Starts from a default layer, so an empty object is a valid layer: a plain sine with the default
// envelope. Values are taken as written; the renderer limits them to their ranges.
SoundLayer ReadLayer(const Json& json, const std::string& path) {
    SoundLayer layer;
    Fields f(json, path);
    f.Name("wave", layer.wave, kWaves);
    f.Number("gain", layer.gain);
    f.Number("delay", layer.delay);
    f.Number("pulseWidth", layer.pulseWidth);
    f.Number("crackle", layer.crackle);
    f.Number("crackleRate", layer.crackleRate);
    ReadNested(f, "pitch", [&](Fields& p) {
        p.Number("frequency", layer.pitch.frequency);
        p.Number("glideTo", layer.pitch.glideTo);
        p.Number("glideTime", layer.pitch.glideTime);
        p.Number("bendSemitones", layer.pitch.bendSemitones);
        p.Number("bendTime", layer.pitch.bendTime);
        p.Number("vibratoRate", layer.pitch.vibratoRate);
        p.Number("vibratoDepth", layer.pitch.vibratoDepth);
    });
    ReadNested(f, "fm", [&](Fields& p) {
        p.Number("ratio", layer.fm.ratio);
        p.Number("index", layer.fm.index);
        p.Number("indexDecay", layer.fm.indexDecay);
    });
    ReadNested(f, "envelope", [&](Fields& p) {
        p.Number("attack", layer.envelope.attack);
        p.Number("decay", layer.envelope.decay);
        p.Number("sustain", layer.envelope.sustain);
        p.Number("hold", layer.envelope.hold);
        p.Number("release", layer.envelope.release);
    });
    ReadNested(f, "filter", [&](Fields& p) {
        p.Name("kind", layer.filter.kind, kFilters);
        p.Number("cutoff", layer.filter.cutoff);
        p.Number("cutoffEnd", layer.filter.cutoffEnd);
        p.Number("sweepTime", layer.filter.sweepTime);
        p.Number("resonance", layer.filter.resonance);
    });
    f.Finish();
    return layer;
}

}  // namespace

bool ParseSoundRecipe(std::string_view json, SoundRecipe& out, std::string* error) {
    try {
        // The arguments after the text are no callback, exceptions on, and comments ignored. With
        // exceptions on, broken text reaches the first handler below.
        Json root = Json::parse(json.begin(), json.end(), nullptr, true, true);
        // Filled apart from out and moved there at the very end, so a failed parse leaves the
        // caller's recipe unchanged.
        SoundRecipe recipe;
        Fields f(root, "");
        f.Text("name", recipe.name);
        f.Integer("sampleRate", recipe.sampleRate);
        f.Number("peak", recipe.peak);
        f.Unsigned("seed", recipe.seed);
        f.Number("loopSeconds", recipe.loopSeconds);
        // Object returns the value of any type, so the check for a list is made here. Without the
        // field the recipe has no layers and still parses.
        if (const Json* layers = f.Object("layers")) {
            if (!layers->is_array()) Fields::Fail("layers", "expected a list");
            for (std::size_t i = 0; i < layers->size(); ++i) {
                // The index goes into the path and counts from 0, so an error in the second layer
                // names "layers[1]".
                recipe.layers.push_back(ReadLayer((*layers)[i], "layers[" + std::to_string(i) + "]"));
            }
        }
        ReadNested(f, "echo", [&](Fields& p) {
            p.Number("delay", recipe.echo.delay);
            p.Number("feedback", recipe.echo.feedback);
            p.Number("mix", recipe.echo.mix);
        });
        f.Finish();
        out = std::move(recipe);
        return true;
    } catch (const Json::exception& e) {
        if (error) *error = std::string("not JSON: ") + e.what();
    } catch (const ParseError& e) {
        if (error) *error = e.what();
    }
    return false;
}

}  // namespace hearth
