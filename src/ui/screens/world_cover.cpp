/*
 * Swaps the main camera's layer list for a UI-only one and puts the saved list back later.
 */
#include "ui/screens/world_cover.h"

void WorldCover::Cover() {
    // A second call would otherwise save the UI-only list as the one to restore.
    if (covering_) return;
    hearth::SceneCamera* camera = hearth::SceneCamera::Main();
    if (!camera) return;
    camera_ = hearth::Handle<hearth::SceneCamera>(camera);
    layers_ = camera->layers;
    camera->layers = {"UI"};
    covering_ = true;
}

void WorldCover::Uncover() {
    if (!covering_) return;
    covering_ = false;
    if (hearth::SceneCamera* camera = camera_.Get()) camera->layers = layers_;
    camera_ = {};
}
