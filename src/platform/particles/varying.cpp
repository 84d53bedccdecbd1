/*
 * Builds the varying numbers and colours and reads them from content. Each factory sets a mode
 * together with the fields that Evaluate reads in that mode, and the variants with two curves or
 * gradients start from Over and then change the mode. The two readers choose a form from the shape
 * of the node, fill plain curves, gradients or colours, and hand them to a factory. A node whose
 * form does not fit is reported to the context and leaves the value as it was.
 */
#include "platform/particles/varying.h"

namespace hearth {

// The order of the bounds is not checked: Evaluate blends from min to max, so 1 and 3 with a
// random value of 0.25 give 1.5.
VaryingFloat VaryingFloat::Between(float min, float max) {
    VaryingFloat v;
    v.mode_ = Mode::Between;
    v.min_ = min;
    v.max_ = max;
    return v;
}

VaryingFloat VaryingFloat::Over(Curve curve, float scale) {
    VaryingFloat v;
    v.mode_ = Mode::Curve;
    v.curveMax_ = std::move(curve);
    v.scale_ = scale;
    // The parameter has been moved from by now, so the curve is read through the member.
    v.max_ = v.curveMax_.Evaluate(0.f) * scale;
    return v;
}

VaryingFloat VaryingFloat::BetweenCurves(Curve min, Curve max, float scale) {
    // Over stores the upper curve and the scale, which Evaluate applies after blending: curves at
    // 1 and 3, random 0.5 and scale 2 give 4.
    VaryingFloat v = Over(std::move(max), scale);
    v.mode_ = Mode::BetweenCurves;
    v.curveMin_ = std::move(min);
    return v;
}

VaryingColor VaryingColor::Between(Color min, Color max) {
    VaryingColor v;
    v.mode_ = Mode::Between;
    v.min_ = min;
    v.max_ = max;
    return v;
}

VaryingColor VaryingColor::Over(Gradient gradient) {
    VaryingColor v;
    v.mode_ = Mode::Gradient;
    v.gradientMax_ = std::move(gradient);
    return v;
}

VaryingColor VaryingColor::BetweenGradients(Gradient min, Gradient max) {
    VaryingColor v = Over(std::move(max));
    v.mode_ = Mode::BetweenGradients;
    v.gradientMin_ = std::move(min);
    return v;
}

VaryingColor VaryingColor::Pick(Gradient gradient) {
    VaryingColor v = Over(std::move(gradient));
    // Storage is the same as for Over; only this mode makes Evaluate look the gradient up by the
    // random value instead of the time.
    v.mode_ = Mode::Pick;
    return v;
}

namespace {

// Reports each stray key at its own node but stops nothing, so the caller still reads the fields
// it knows.
void ReportUnknown(const DataNode& node, ReadContext& context, std::initializer_list<std::string_view> known) {
    for (const std::string& key : node.Keys()) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || key == k;
        if (!ok) context.Error(*node.Find(key), fmt::format("unknown field '{}'", key));
    }
}

}  // namespace

void FieldTraits<VaryingFloat>::Read(const DataNode& node, VaryingFloat& value, ReadContext& context) {
    if (node.IsNumber()) {
        value = VaryingFloat(static_cast<float>(node.AsNumber()));
    } else if (node.IsArray()) {
        float range[2] = {0, 0};
        if (node.Size() != 2) return context.Error(node, "a random number is [min, max]");
        if (detail::ReadFloats(node, context, range, 2, "[min, max]"))
            value = VaryingFloat::Between(range[0], range[1]);
    } else if (node.IsObject()) {
        ReportUnknown(node, context, {"curve", "curves", "scale"});
        float scale = 1.f;
        if (const DataNode* s = node.Find("scale")) FieldTraits<float>::Read(*s, scale, context);
        // "curve" wins when both are present, and "curves" is then ignored without a report
        // because it is a known name.
        if (const DataNode* c = node.Find("curve")) {
            Curve curve;
            FieldTraits<Curve>::Read(*c, curve, context);
            value = VaryingFloat::Over(std::move(curve), scale);
        } else if (const DataNode* cs = node.Find("curves")) {
            if (!cs->IsArray() || cs->Size() != 2) return context.Error(*cs, "\"curves\" takes two curves");
            Curve a, b;
            FieldTraits<Curve>::Read(cs->At(0), a, context);
            FieldTraits<Curve>::Read(cs->At(1), b, context);
            value = VaryingFloat::BetweenCurves(std::move(a), std::move(b), scale);
        } else {
            context.Error(node, "a varying number needs \"curve\" or \"curves\"");
        }
    } else {
        detail::TypeError(node, context, "a number, [min, max] or {\"curve\": ...}");
    }
}

void FieldTraits<VaryingColor>::Read(const DataNode& node, VaryingColor& value, ReadContext& context) {
    if (!node.IsObject()) {
        // White stands unless the read changes it, and the result is assigned either way.
        Color c{1.f};
        FieldTraits<Color>::Read(node, c, context);
        value = VaryingColor(c);
        return;
    }
    // Must come before the check for unknown fields, whose list lacks these two names. One of them
    // is enough to make the whole node a gradient.
    if (node.Find("colors") || node.Find("alphas")) {
        Gradient g;
        FieldTraits<Gradient>::Read(node, g, context);
        value = VaryingColor::Over(std::move(g));
        return;
    }
    ReportUnknown(node, context, {"between", "gradients", "pick"});
    // The first form found wins, in the order "between", "gradients", "pick".
    if (const DataNode* between = node.Find("between")) {
        if (!between->IsArray() || between->Size() != 2)
            return context.Error(*between, "\"between\" takes two colours");
        Color a{1.f}, b{1.f};
        FieldTraits<Color>::Read(between->At(0), a, context);
        FieldTraits<Color>::Read(between->At(1), b, context);
        value = VaryingColor::Between(a, b);
    } else if (const DataNode* gs = node.Find("gradients")) {
        if (!gs->IsArray() || gs->Size() != 2) return context.Error(*gs, "\"gradients\" takes two gradients");
        Gradient a, b;
        FieldTraits<Gradient>::Read(gs->At(0), a, context);
        FieldTraits<Gradient>::Read(gs->At(1), b, context);
        value = VaryingColor::BetweenGradients(std::move(a), std::move(b));
    } else if (const DataNode* pick = node.Find("pick")) {
        Gradient g;
        FieldTraits<Gradient>::Read(*pick, g, context);
        value = VaryingColor::Pick(std::move(g));
    } else {
        context.Error(node, "a varying colour is a colour, a gradient, or has \"between\", \"gradients\" or \"pick\"");
    }
}

}  // namespace hearth
