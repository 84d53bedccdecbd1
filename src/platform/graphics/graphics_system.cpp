/*
 * Draws the world's frame from the renderers, cameras and lights added to it, together with custom
 * passes. DrawFrame sorts cameras and passes into one sequence and runs it between BeginFrame and
 * EndFrame; for each camera DrawCamera sets the lighting, submits the visible layers, renders, and
 * then adds particles and overlays. A camera with live layers can have everything else kept as a
 * picture, put back for as long as a signature of its contents stays the same. Renderers, cameras
 * and lights are held as plain pointers, so each has to be removed before it is destroyed.
 */
#include "platform/graphics/graphics_system.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/scene_camera.h"
#include "platform/graphics/scene_light.h"
#include "platform/render/mesh.h"

#include <algorithm>

namespace hearth {

// The hook captures this, so it has to be removed in the destructor and the object must stay at
// one address. With drawEveryFrame off, frames are drawn only by calling DrawFrame directly.
GraphicsSystem::GraphicsSystem(World& world) : world_(world) {
    hook_ = world.AddHook(Stage::Draw, [this] {
        if (drawEveryFrame) DrawFrame();
    });
}

GraphicsSystem::~GraphicsSystem() { world_.RemoveHook(hook_); }

namespace {
// Keeps the order of the remaining items, which decides ties between cameras and between lights.
// An item not in the list changes nothing.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

void GraphicsSystem::Add(MeshRenderer& r) { renderers_.push_back(&r); }
void GraphicsSystem::Remove(MeshRenderer& r) { Erase(renderers_, &r); }
void GraphicsSystem::Add(SceneCamera& c) { cameras_.push_back(&c); }
void GraphicsSystem::Remove(SceneCamera& c) { Erase(cameras_, &c); }
void GraphicsSystem::Add(SceneLight& l) { lights_.push_back(&l); }
void GraphicsSystem::Remove(SceneLight& l) { Erase(lights_, &l); }

// The lowest depth wins and the earlier added camera on a tie. Cameras drawing into a texture do
// not count, so the result is null if there are no others.
SceneCamera* GraphicsSystem::MainCamera() const {
    SceneCamera* best = nullptr;
    for (SceneCamera* c : cameras_)
        if (!c->target && (!best || c->depth < best->depth)) best = c;
    return best;
}

const SceneLight* GraphicsSystem::ActiveLight() const {
    const SceneLight* best = nullptr;
    for (const SceneLight* l : lights_)
        if (!best || l->priority > best->priority) best = l;
    return best;
}

// Ids come from the counter that AddCameraOverlay also uses, so a pass and an overlay never share
// one.
int GraphicsSystem::AddPass(float order, std::function<void(Renderer&)> draw) {
    int id = nextPass_++;
    passes_.push_back({id, order, std::move(draw)});
    return id;
}

void GraphicsSystem::RemovePass(int id) {
    passes_.erase(std::remove_if(passes_.begin(), passes_.end(), [id](const Pass& p) { return p.id == id; }),
                  passes_.end());
}

namespace {

// FNV-1a over the bytes of what a kept picture was drawn from.
struct Signature {
    std::uint64_t value = 14695981039346656037ull;
    // Hashes raw bytes, so a value with padding could give a different result for equal contents.
    // A pointer counts by its address alone; what it points to needs its own entry, such as a
    // version.
    void Add(const void* data, std::size_t bytes) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) value = (value ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        Add(&v, sizeof v);
    }
};

// Mesh and material must not be null. Addresses catch a swapped object and versions catch one
// edited in place, while bone matrices go in by content, so an animated pose changes the
// signature. A value that affects the still picture but is missing here would leave an outdated
// picture on screen.
void AddDraw(Signature& sig, const DrawCall& d) {
    sig.Add(d.mesh);
    sig.Add(d.mesh->Version());
    sig.Add(d.submesh);
    sig.Add(d.material);
    sig.Add(d.material->Values().Version());
    const RenderState& state = d.material->state;
    sig.Add(state.blend);
    sig.Add(state.cull);
    sig.Add(state.depthWrite);
    sig.Add(state.depthTest);
    sig.Add(state.queue);
    sig.Add(d.properties);
    if (d.properties) sig.Add(d.properties->Version());
    sig.Add(d.world);
    sig.Add(d.layer);
    sig.Add(d.castShadows);
    sig.Add(d.receiveShadows);
    sig.Add(d.sortingOrder);
    if (!d.bones.empty()) sig.Add(d.bones.data(), d.bones.size_bytes());
}

// The view's target and clear mode are left out because DrawCamera keeps pictures for just one
// setting of each.
void AddView(Signature& sig, const Camera& view, Vec2 size, const Lighting& light, const PropertyBlock& globals) {
    sig.Add(view.position);
    sig.Add(view.rotation);
    sig.Add(view.orthographic);
    sig.Add(view.fieldOfView);
    sig.Add(view.orthographicSize);
    sig.Add(view.nearClip);
    sig.Add(view.farClip);
    sig.Add(view.viewport);
    sig.Add(view.clearColor);
    sig.Add(view.layerMask);
    sig.Add(view.shadows);
    sig.Add(size);
    // Field by field: padding between them holds no fixed bytes.
    sig.Add(light.toSun);
    sig.Add(light.sunColor);
    sig.Add(light.ambientGround);
    sig.Add(light.ambientSky);
    sig.Add(light.fogColor);
    sig.Add(light.fogStart);
    sig.Add(light.fogEnd);
    sig.Add(light.shadowDistance);
    sig.Add(light.shadowMapSize);
    sig.Add(light.shadowNormalOffset);
    sig.Add(light.shadowBias);
    sig.Add(globals.Version());
}

}  // namespace

void GraphicsSystem::DrawCamera(SceneCamera& camera) {
    if (!renderer_) return;
    Camera view = camera.View();
    if (!view.target) {
        Rect v = view.viewport;
        // Maps the viewport into the picture area: with picture.x 0.1 and width 0.8, a viewport at
        // x 0.5 of width 0.5 lands at 0.1 + 0.5 * 0.8 = 0.5 with width 0.4. Cameras with a target
        // skip this.
        view.viewport = {picture.x + v.x * picture.width, picture.y + v.y * picture.height, v.width * picture.width,
                         v.height * picture.height};
    }
    // Set before anything else, as the shadow reach and the signature below both read the
    // renderer's lighting.
    if (const SceneLight* light = ActiveLight())
        renderer_->lighting = light->For(view);
    else
        renderer_->lighting.toSun = SunBehindCamera(view);

    // With live layers the rest is kept as a picture, drawn again only when something of it changed.
    const std::uint32_t live = camera.LiveLayerMask();
    const bool keeping = live != 0 && !view.target && view.clear == ClearFlags::ColorAndDepth;
    // Forgetting the picture here means that keeping starts afresh when its conditions hold again.
    if (!keeping) camera.still = {};
    std::vector<DrawCall>& still = stillDraws_;
    std::vector<DrawCall>& moving = liveDraws_;
    still.clear();
    moving.clear();
    Signature signature;
    // Only what can reach the picture counts towards it: draws in view, and casters near enough to shade it.
    // Something moving far off (a scene beyond the view) must not keep the picture from being kept.
    const Frustum frustum =
        keeping ? Frustum::FromMatrix(ViewProjectionMatrix(view, renderer_->TargetSize(view))) : Frustum{};
    const float shadowReach = renderer_->lighting.shadowDistance;
    // A caster outside the view counts if the nearest point of its bounds lies within the shadow
    // distance of the camera.
    auto reaches = [&](const DrawCall& d) {
        const Box bounds = d.mesh->Bounds().Transformed(d.world);
        if (frustum.Intersects(bounds)) return true;
        return d.castShadows && view.shadows &&
               glm::distance(bounds.ClosestPoint(view.position), view.position) <= shadowReach;
    };

    for (MeshRenderer* r : renderers_) {
        if ((view.layerMask & (1u << r->Owner().Layer())) == 0) continue;
        auto* filter = r->Get<MeshFilter>();
        if (!filter) continue;
        Mesh* mesh = filter->Gpu();
        if (!mesh) continue;
        DrawCall draw;
        draw.mesh = mesh;
        draw.world = r->Owner().LocalToWorld();
        draw.layer = r->Owner().Layer();
        draw.castShadows = r->castShadows;
        draw.receiveShadows = r->receiveShadows;
        draw.sortingOrder = r->sortingOrder;
        if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(r)) draw.bones = skinned->BoneMatrices();
        const bool kept = keeping && (live & (1u << draw.layer)) == 0;
        // Its submeshes share its bounds: whether it can reach the picture is asked once.
        const bool counts = kept && reaches(draw);
        for (std::size_t s = 0; s < mesh->SubmeshCount(); ++s) {
            Material* material = r->MaterialFor(s);
            if (!material) continue;
            draw.submesh = static_cast<int>(s);
            draw.material = material;
            const PropertyBlock& block = r->PropertiesFor(s);
            draw.properties = block.Empty() ? nullptr : &block;
            // Every still draw is listed for a redraw, even one that cannot reach the picture;
            // only the signature leaves those out.
            if (kept) {
                still.push_back(draw);
                if (counts) AddDraw(signature, draw);
            } else if (keeping) {
                moving.push_back(draw);
            } else {
                renderer_->Submit(draw);
            }
        }
    }

    if (keeping) {
        AddView(signature, view, renderer_->TargetSize(view), renderer_->lighting, renderer_->Globals());
        SceneCamera::Still& kept = camera.still;
        // With unchanged contents, the first frame is drawn whole, the second finds the signature
        // steady and keeps the picture, and from the third on it is put back and only the live
        // draws are submitted. A change makes the next frame whole again.
        const bool steady = kept.lastSignature == signature.value;
        kept.lastSignature = signature.value;
        const bool putBack = kept.picture && kept.signature == signature.value;
        if (putBack) {
            renderer_->DrawKeptFrame(*kept.picture, view);
        } else {
            for (const DrawCall& d : still) renderer_->Submit(d);
            // Changing from frame to frame (a level in play, a glide), it is drawn whole with the live draws, as
            // without live layers; unchanged since the last frame, it is likely to stay so, and worth keeping.
            if (steady) {
                // The still draws are rendered before the live ones are submitted, so that the
                // kept picture contains none of the latter. If keeping fails, the signature is set
                // to 0 and a later steady frame tries again.
                renderer_->Render(view);
                kept.signature = renderer_->KeepFrame(kept.picture) ? signature.value : 0;
            }
        }
        // Over what is already drawn, the picture put back or the still draws just drawn, no clear.
        if (putBack || steady) view.clear = ClearFlags::None;
        for (const DrawCall& d : moving) renderer_->Submit(d);
    }
    renderer_->Render(view);
    particles_.Draw(world_, *renderer_, view);
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        // Going by index and calling a copy lets an overlay add or remove overlays while it runs
        // without destroying the function being called.
        auto draw = overlays_[i].draw;
        world_.Guarded("a camera overlay", nullptr, [&] { draw(*renderer_, view); });
    }
}

int GraphicsSystem::AddCameraOverlay(std::function<void(Renderer&, const Camera&)> draw) {
    int id = nextPass_++;
    overlays_.push_back({id, std::move(draw)});
    return id;
}

void GraphicsSystem::RemoveCameraOverlay(int id) {
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

bool GraphicsSystem::DrawFrame() {
    if (!renderer_) return false;
    struct Step {
        float order;
        std::size_t index;  ///< Keeps equal orders in the order they were added.
        SceneCamera* camera;
        const Pass* pass;
    };
    std::vector<Step> steps;
    for (SceneCamera* c : cameras_) steps.push_back({static_cast<float>(c->depth), steps.size(), c, nullptr});
    for (const Pass& p : passes_) steps.push_back({p.order, steps.size(), nullptr, &p});
    // Cameras are listed before passes, so at equal order a camera draws first: depth 0 precedes a
    // pass of order 0 but follows one of order -1. The index settles every tie, which std::sort
    // alone would leave open.
    std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        // Cameras drawing into textures go first: what they draw may be shown by later passes.
        bool aTexture = a.camera && a.camera->target, bTexture = b.camera && b.camera->target;
        if (aTexture != bTexture) return aTexture;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    renderer_->BeginFrame();
    // When the picture does not fill the target, the bar colour is laid down before any camera or
    // pass, which then draw over it.
    if (picture != Rect{0, 0, 1, 1}) {
        Camera bars;
        bars.clear = ClearFlags::ColorAndDepth;
        bars.clearColor = barColor;
        bars.shadows = false;
        renderer_->Render(bars);
    }
    for (const Step& step : steps) {
        if (step.camera)
            DrawCamera(*step.camera);
        else
            world_.Guarded("a drawing pass", nullptr, [&] { step.pass->draw(*renderer_); });
    }
    renderer_->EndFrame();
    return true;
}

}  // namespace hearth
