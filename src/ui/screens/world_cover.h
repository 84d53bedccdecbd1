#pragma once
// While a screen covers the whole window, the scene's main camera draws none of the world under it: the camera
// keeps only the UI layer, which holds nothing in the world, and gets its own layers back when uncovered. The
// camera stays the main one, so everything that asks for it still finds it.

#include "platform/graphics/scene_camera.h"
#include "platform/scene/handle.h"

#include <string>
#include <vector>

class WorldCover {
public:
    void Cover();
    void Uncover();
    bool Covering() const { return covering_; }

private:
    hearth::Handle<hearth::SceneCamera> camera_;
    std::vector<std::string> layers_;
    bool covering_ = false;
};
