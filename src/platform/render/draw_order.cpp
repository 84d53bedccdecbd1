/*
 * Sorts draw items in two passes and decides which neighbours can be merged. The first pass brings
 * equal states together so that each group's nearest distance can be found; the second uses that
 * distance for the final order. Both passes and the merge test rely on the same notion of equal
 * state.
 */
#include "platform/render/draw_order.h"

#include "platform/render/renderer.h"

#include <algorithm>

namespace hearth {

namespace {

// Must compare the same fields as ByState, or equal items might not end up adjacent.
bool SameState(const DrawItem& a, const DrawItem& b) {
    return a.program == b.program && a.draw->material == b.draw->material && a.draw->mesh == b.draw->mesh &&
           a.draw->submesh == b.draw->submesh && a.block == b.block;
}

// Pointer order carries no meaning here; it only gathers equal states.
bool ByState(const DrawItem& a, const DrawItem& b) {
    if (a.program != b.program) return a.program < b.program;
    if (a.draw->material != b.draw->material) return a.draw->material < b.draw->material;
    if (a.draw->mesh != b.draw->mesh) return a.draw->mesh < b.draw->mesh;
    if (a.draw->submesh != b.draw->submesh) return a.draw->submesh < b.draw->submesh;
    return a.block < b.block;
}

}  // namespace

void SortDraws(std::vector<DrawItem>& list) {
    std::sort(list.begin(), list.end(), ByState);
    for (std::size_t i = 0; i < list.size();) {
        std::size_t j = i;
        float nearest = list[i].distance;
        while (j < list.size() && SameState(list[i], list[j])) nearest = std::min(nearest, list[j++].distance);
        // Groups at distances {5, 9} and {7} get 5 and 7, so the final order is 5, 9, 7 and the
        // first group stays whole.
        for (std::size_t k = i; k < j; ++k) list[k].groupDistance = nearest;
        i = j;
    }
    std::sort(list.begin(), list.end(), [](const DrawItem& a, const DrawItem& b) {
        const Material& ma = *a.draw->material;
        const Material& mb = *b.draw->material;
        if (ma.state.queue != mb.state.queue) return ma.state.queue < mb.state.queue;
        // Opaque items come first within a queue.
        if (a.transparent != b.transparent) return b.transparent;
        if (a.draw->sortingOrder != b.draw->sortingOrder) return a.draw->sortingOrder < b.draw->sortingOrder;
        if (a.transparent) {
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.draw < b.draw;  // draws live in submission order, which breaks ties
        }
        if (a.groupDistance != b.groupDistance) return a.groupDistance < b.groupDistance;
        if (!SameState(a, b)) return ByState(a, b);
        return a.distance < b.distance;
    });
}

// Transparent draws are refused to keep their back-to-front order, and skinned ones because of
// their bones.
bool Instancable(const DrawItem& a, const DrawItem& b) {
    const DrawCall& x = *a.draw;
    const DrawCall& y = *b.draw;
    return !a.transparent && !b.transparent && SameState(a, b) && x.bones.empty() && y.bones.empty() &&
           x.receiveShadows == y.receiveShadows;
}

}  // namespace hearth
