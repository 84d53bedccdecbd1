/*
 * Keeps colour keys and alpha keys as two independent lists and samples each at the same time to
 * build one colour. SetKeys sorts both lists, and Sample relies on that order. Reading from
 * content gathers the keys in local lists first and hands them to SetKeys only when both lists are
 * well formed.
 */
#include "platform/particles/gradient.h"

#include <algorithm>

namespace hearth {

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    SetKeys(std::move(colors), std::move(alphas));
}

Gradient Gradient::Between(Color from, Color to) {
    // The alphas need keys of their own, since Evaluate ignores the alpha inside a colour key.
    return Gradient({{0.f, from}, {1.f, to}}, {{0.f, from.a}, {1.f, to.a}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    // Insertion keeps keys of equal time in the order written (a sharp step); the lists are short.
    auto byTime = [](auto& keys) {
        // The strict comparison is what keeps equal times in their written order; with <= they
        // would swap.
        for (std::size_t i = 1; i < keys.size(); ++i)
            for (std::size_t j = i; j > 0 && keys[j].time < keys[j - 1].time; --j) std::swap(keys[j], keys[j - 1]);
    };
    byTime(colors);
    byTime(alphas);
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

namespace {

// Keys are few (a handful), so a straight walk beats a search.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, bool fixed, Value none, Get get) {
    if (keys.empty()) return none;
    // Times before the first key take its value; nothing is extrapolated.
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Finds the first key later than t, so at a sharp step the last key written wins: with
        // times 0, 0.5, 0.5, 1 and t = 0.5, the blend starts from the second 0.5 key.
        if (t < keys[i].time) {
            if (fixed) return get(keys[i - 1]);
            float span = keys[i].time - keys[i - 1].time;
            // Between keys at 0.2 and 0.6, t = 0.3 gives f = 0.25, a quarter of the way to the
            // later key.
            float f = span > 0.f ? (t - keys[i - 1].time) / span : 1.f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    }
    return get(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float t) const {
    Vec3 rgb = Sample(colors_, t, fixed, Vec3(1.f), [](const GradientColorKey& k) { return Vec3(k.color); });
    float alpha = Sample(alphas_, t, fixed, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb, alpha};
}

void FieldTraits<Gradient>::Read(const DataNode& node, Gradient& gradient, ReadContext& context) {
    if (!node.IsObject()) return detail::TypeError(node, context, "a gradient {\"colors\": ..., \"alphas\": ...}");
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    // Cleared by a list that is no array or by a key of the wrong shape; the gradient then keeps
    // its earlier keys.
    bool ok = true;
    auto keyList = [&](const char* name, auto&& readKey) {
        const DataNode* list = node.Find(name);
        // An absent list stays empty and still replaces the old keys, so that channel falls back
        // to white or to alpha 1.
        if (!list) return;
        if (!list->IsArray()) {
            ok = false;
            return detail::TypeError(*list, context, "a list of [time, value] keys");
        }
        for (std::size_t i = 0; i < list->Size(); ++i) {
            const DataNode& key = list->At(i);
            if (!key.IsArray() || key.Size() != 2 || !key.At(0).IsNumber()) {
                ok = false;
                context.Error(key, "a gradient key is [time, value]");
                // Going on to the next key reports all malformed keys in one pass.
                continue;
            }
            readKey(static_cast<float>(key.At(0).AsNumber()), key.At(1));
        }
    };
    keyList("colors", [&](float time, const DataNode& value) {
        GradientColorKey key{time, Color(1.f)};
        FieldTraits<Color>::Read(value, key.color, context);
        colors.push_back(key);
    });
    keyList("alphas", [&](float time, const DataNode& value) {
        GradientAlphaKey key{time, 1.f};
        FieldTraits<float>::Read(value, key.alpha, context);
        alphas.push_back(key);
    });
    if (const DataNode* fixed = node.Find("fixed")) FieldTraits<bool>::Read(*fixed, gradient.fixed, context);
    // Unknown fields are reported but do not stop the keys from being applied.
    for (const std::string& key : node.Keys())
        if (key != "colors" && key != "alphas" && key != "fixed")
            context.Error(*node.Find(key), fmt::format("unknown field '{}'", key));
    if (ok) gradient.SetKeys(std::move(colors), std::move(alphas));
}

}  // namespace hearth
