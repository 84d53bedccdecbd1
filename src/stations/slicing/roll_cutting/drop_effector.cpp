/*
 * Colours a group of splash renderers and fades them out again. Awake fills three lists that share
 * one index: renderer, last colour and running fade. SetColor paints and then calls SetFill, whose
 * tweens write the alpha back through Paint.
 */
#include "stations/slicing/roll_cutting/drop_effector.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <algorithm>

HEARTH_COMPONENT(DropPartiecle);
HEARTH_COMPONENT(DropEffector);

void DropPartiecle::Describe(hearth::Fields& f) {
    f("_duration", _duration);
    f("_currentTime", _currentTime);
    f("_curve", _curve);
}

void DropPartiecle::Awake() {
    _sprites.clear();
    for (hearth::MeshRenderer* renderer : Owner().GetAllInChildren<hearth::MeshRenderer>(true))
        _sprites.emplace_back(renderer);
    colors_.assign(_sprites.size(), hearth::Color(1.f, 1.f, 1.f, 0.f));
    tweener.assign(_sprites.size(), {});
    for (std::size_t i = 0; i < _sprites.size(); ++i) Paint(i, 0.f);
}

void DropPartiecle::LateUpdate() {
    // Stops at _duration, so it does not count the extra 1.5 seconds of the fade.
    _currentTime = std::min(_currentTime + hearth::World::Current().Delta(), _duration);
}

void DropPartiecle::Paint(std::size_t index, float alpha) {
    // Stored even if the renderer is gone, because SetFill starts its fade from this alpha.
    colors_[index].a = alpha;
    if (hearth::MeshRenderer* sprite = _sprites[index].Get()) sprite->SetColor(colors_[index]);
}

void DropPartiecle::SetColor(hearth::Color color, float duration) {
    for (hearth::TweenHandle& fade : tweener) fade.Kill();
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        colors_[i] = color;
        Paint(i, color.a);
    }
    _currentTime = 0.f;
    // Must be set before SetFill, which reads it: a duration of 3 gives a fade of 4.5 seconds.
    _duration = duration;
    SetFill(0.f);
}

void DropPartiecle::SetFill(float) {
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        tweener[i].Kill();
        const float from = colors_[i].a;
        hearth::TweenHandle fade =
            hearth::tween::Value(from, 0.f, _duration + 1.5f, [this, i](float alpha) { Paint(i, alpha); }).Target(this);
        if (!_curve.Empty()) fade.Ease(_curve);
        tweener[i] = fade;
    }
}

void DropEffector::Describe(hearth::Fields& f) {
    f("_dropEffect", _dropEffect);
    f("_dropPartiecle", _dropPartiecle);
}
