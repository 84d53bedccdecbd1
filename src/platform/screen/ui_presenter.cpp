/*
 * Turns the UI system's draw lists and the scene's world labels into 2D batches for the renderer.
 * A new draw list makes Schedule replace the graphics passes, one per layer, and those passes
 * later call DrawLayer on the UI system's latest list. World labels take a separate path, drawn by
 * a camera overlay with depth testing. Both paths lay out text, call UploadAtlas and then AddText,
 * in that order, because AddText only reaches atlas pages that already have a texture in pages_.
 * The batches and the glyph buffer are members reused between draws, so they are cleared before
 * being filled.
 */
#include "platform/screen/ui_presenter.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/materials.h"
#include "platform/graphics/render_targets.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/screen/world_label.h"
#include "platform/text/field_shading.h"

namespace hearth {

namespace {
UiPresenter* gCurrent = nullptr;
}

UiPresenter* UiPresenter::Current() { return gCurrent; }

// The presenter constructed last becomes the current one. The callbacks registered here capture
// this, so the destructor has to take them back.
UiPresenter::UiPresenter(ui::UiSystem& ui, GraphicsSystem& graphics, UiText& text)
    : ui_(ui), graphics_(graphics), text_(text) {
    gCurrent = this;
    ui_.SetTextLayout(&text_);
    subscription_ = ui_.onDrawList.Subscribe(nullptr, [this](const ui::DrawList& list) { Schedule(list); });
    overlay_ = graphics_.AddCameraOverlay([this](Renderer& renderer, const Camera& camera) {
        DrawWorldLabels(renderer, camera);
    });
}

// Removes the overlay, the passes and the subscription, whose callbacks hold this, and detaches
// the text layout from the UI system. The global is reset only if it still points here, so a
// presenter made later stays current.
UiPresenter::~UiPresenter() {
    graphics_.RemoveCameraOverlay(overlay_);
    for (int pass : passes_) graphics_.RemovePass(pass);
    ui_.onDrawList.Unsubscribe(subscription_);
    ui_.SetTextLayout(nullptr);
    if (gCurrent == this) gCurrent = nullptr;
}

// A null texture stays in the map, but lookups treat it as absent and go on to the next source.
void UiPresenter::SetRenderTexture(const std::string& name, std::shared_ptr<RenderTexture> texture) {
    renderTextures_[name] = std::move(texture);
}

void UiPresenter::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (texture)
        textures_[name] = std::move(texture);
    else
        textures_.erase(name);
}

// Replaces the passes of the previous list, using the layer's sorting order as the pass order. A
// pass keeps only its layer index and rereads the latest list when it runs, so it doesn't depend
// on the argument outliving this call. The index is checked again then, and a layer that no longer
// exists draws nothing.
void UiPresenter::Schedule(const ui::DrawList& list) {
    for (int pass : passes_) graphics_.RemovePass(pass);
    passes_.clear();
    for (std::size_t i = 0; i < list.layers.size(); ++i) {
        float order = static_cast<float>(list.layers[i].sortingOrder);
        passes_.push_back(graphics_.AddPass(order, [this, i](Renderer& renderer) {
            const ui::DrawList& current = ui_.LastDrawList();
            if (i < current.layers.size()) DrawLayer(renderer, current, current.layers[i]);
        }));
    }
}

// Render textures win over textures set by name, and PictureNamed is the fallback. The result is a
// plain pointer that doesn't keep the texture alive.
const Texture* UiPresenter::TextureNamed(const std::string& name) {
    if (auto rt = renderTextures_.find(name); rt != renderTextures_.end() && rt->second) return rt->second->Color().get();
    if (auto made = textures_.find(name); made != textures_.end() && made->second) return made->second.get();
    return PictureNamed(name);
}

bool UiPresenter::IsCameraPicture(const std::string& name) const {
    // In the order TextureNamed looks them up.
    if (auto rt = renderTextures_.find(name); rt != renderTextures_.end() && rt->second) return true;
    // A texture set by name hides a render target of the same name, so the answer has to be false
    // here to match what is drawn.
    if (auto made = textures_.find(name); made != textures_.end() && made->second) return false;
    return render_targets::Find(name) != nullptr;
}

// Brings pages_ level with the atlas, index for index: a page without a texture is uploaded whole,
// a known one only where it is dirty.
void UiPresenter::UploadAtlas() {
    GlyphAtlas& atlas = text_.Atlas();
    TextureSettings settings;
    settings.wrap = TextureWrap::Clamp;
    settings.filter = TextureFilter::Linear;
    settings.mipmaps = false;
    settings.firstRowAtV0 = true;  // Atlas pages count rows from v = 0, as the layout's uvs do.
    for (int i = 0; i < atlas.PageCount(); ++i) {
        AtlasPage& page = atlas.Page(i);
        if (i >= static_cast<int>(pages_.size())) {
            TextureFormat format = page.Channels() == 1 ? TextureFormat::R8 : TextureFormat::Rgba8;
            std::size_t bytes = static_cast<std::size_t>(page.Size()) * page.Size() * page.Channels();
            pages_.push_back(Texture::FromPixels(page.Size(), page.Size(), format, {page.Pixels(), bytes}, settings));
            page.ClearDirty();
            continue;
        }
        if (!page.IsDirty()) continue;
        PixelRect dirty = page.Dirty();
        std::size_t pitch = static_cast<std::size_t>(page.Size()) * page.Channels();
        // Byte offset of the dirty rectangle's first pixel. On a one-channel page of size 1024
        // with a dirty area at x 10, y 20, 30 wide and 5 high, it is 20 * 1024 + 10 = 20490. The
        // span below then covers 4 * 1024 + 30 = 4126 bytes, ending with the last dirty row rather
        // than a full pitch, so it can't run past the page.
        std::size_t first = static_cast<std::size_t>(dirty.y) * pitch + static_cast<std::size_t>(dirty.x) * page.Channels();
        pages_[i]->Update(dirty.x, dirty.y, dirty.width, dirty.height,
                          {page.Pixels() + first, pitch * (dirty.height - 1) + dirty.width * page.Channels()},
                          page.Size());
        page.ClearDirty();
    }
}

void UiPresenter::AddText(Batch2D& batch, const TextLayout& layout, Color outlineColor, float outlineWidth,
                          float fontSize, float pixelsPerEm, const std::function<Vec2(Vec2)>& place,
                          const Mat4& matrix) {
    // Thresholds from the size on screen: shadow, then outline, then fill, so that no letter's outline covers its
    // neighbour's fill.
    TextEffect effect;
    effect.outlineColor = outlineColor;
    // The outline is given as a fraction of the font size: width 2 at size 40 becomes 0.05. A zero
    // font size gives no outline instead of a division by zero.
    effect.outlineWidth = fontSize > 0.f ? outlineWidth / fontSize : 0.f;
    if (outlineWidth > 0.f) {
        effect.shadowColor = Color(outlineColor.r, outlineColor.g, outlineColor.b, 0.35f);
        effect.shadowOffset = {0.f, -0.06f};
        effect.shadowSoftness = 0.04f;
    }
    FieldShading field = ShadeField(text_.Glyphs().Settings(), text_.Atlas().PageSize(), effect, pixelsPerEm);
    // Glyphs are grouped by page because a batch call takes one page texture.
    for (int page = 0; page < static_cast<int>(pages_.size()); ++page) {
        glyphs_.clear();
        for (const TextQuad& q : layout.quads) {
            if (q.page != page) continue;
            GlyphQuad g;
            g.min = place(q.min);
            g.max = place(q.max);
            g.uvMin = q.uvMin;
            g.uvMax = q.uvMax;
            g.color = q.color;
            g.emoji = q.format != AtlasFormat::Field;
            glyphs_.push_back(g);
        }
        if (glyphs_.empty()) continue;
        // The first glyph decides for the whole page. Emoji pages go in the other texture slot,
        // once, with default shading and no shadow or outline.
        if (glyphs_.front().emoji) {
            batch.Text(glyphs_, nullptr, pages_[page].get(), {}, matrix);
            continue;
        }
        for (TextPass pass : {TextPass::Shadow, TextPass::Outline, TextPass::Fill}) {
            if (pass == TextPass::Shadow && effect.shadowColor.a <= 0.f) continue;
            if (pass == TextPass::Outline && effect.outlineWidth <= 0.f) continue;
            FieldShading p = ForPass(field, pass);
            TextShading shading;
            shading.fillEdge = p.fillEdge;
            shading.outlineEdge = p.outlineEdge;
            shading.smoothing = p.smoothing;
            shading.shadowEdge = p.shadowEdge;
            shading.shadowSmoothing = p.shadowSmoothing;
            shading.shadowUvOffset = p.shadowUvOffset;
            shading.outlineColor = p.outlineColor;
            shading.shadowColor = p.shadowColor;
            shading.fillAlpha = p.fillAlpha;
            batch.Text(glyphs_, pages_[page].get(), nullptr, shading, matrix);
        }
    }
}

void UiPresenter::DrawWorldLabels(Renderer& renderer, const Camera& camera) {
    const auto& labels = WorldLabel::All();
    if (labels.empty()) return;
    worldBatch_.Clear();
    worldBatch_.SetDepthTest(true);
    float drawableHeight = ui_.WindowSize().y;
    for (WorldLabel* label : labels) {
        Object& o = label->Owner();
        if ((camera.layerMask & (1u << o.Layer())) == 0 || label->text.empty()) continue;
        ui::TextDraw draw;
        draw.text = &label->text;
        draw.fontSize = label->fontSize;
        draw.box = label->box;
        draw.alignment = label->alignment;
        draw.wrap = label->box.x > 0.f;
        draw.outlineColor = label->outlineColor;
        draw.outlineWidth = label->outlineWidth;
        const TextLayout& layout = text_.Layout(draw, label->color);
        // Must follow Layout and precede AddText, so that glyphs needed by this label are on the
        // page textures.
        UploadAtlas();
        // The box is centred on the object; the text lies in its x-y plane, read from its -z side.
        Vec3 scale = o.LossyScale();
        Quat rotation = label->faceCamera ? camera.rotation : o.Rotation();
        Mat4 matrix = Compose(o.Position(), rotation, scale) *
                      Compose(Vec3(-label->box * 0.5f, 0.f), kIdentity, Vec3(1.f));
        // The floor of 0.1 keeps the perspective division finite when the camera sits on the
        // label.
        float distance = std::max(0.1f, glm::length(o.Position() - camera.position));
        // Screen pixels per world unit at the label. With a height of 1080, an orthographic size
        // of 5 gives 1080 / 10 = 108; a 60 degree field of view at distance 10 gives about 1080 /
        // 11.55 = 93.5.
        float pixelsPerUnit = camera.orthographic
                                  ? drawableHeight / (2.f * camera.orthographicSize)
                                  : drawableHeight / (2.f * distance * std::tan(camera.fieldOfView * 0.5f * kDegToRad));
        AddText(worldBatch_, layout, label->outlineColor, label->outlineWidth, label->fontSize,
                label->fontSize * pixelsPerUnit * scale.x, [](Vec2 p) { return p; }, matrix);
    }
    if (worldBatch_.Empty()) return;
    Camera over = camera;
    // Drawn over what the camera has already rendered, so the copy must not clear it.
    over.clear = ClearFlags::None;
    over.shadows = false;
    renderer.Render2D(worldBatch_, over);
}

void UiPresenter::DrawLayer(Renderer& renderer, const ui::DrawList& list, const ui::DrawLayer& layer) {
    batch_.Clear();
    // The second bound stops a layer whose range reaches beyond the command list.
    for (std::uint32_t c = layer.first; c < layer.first + layer.count && c < list.commands.size(); ++c) {
        const ui::DrawCommand& command = list.commands[c];
        if (command.clipped) batch_.PushClip(command.clip);
        if (command.kind == ui::DrawCommand::Kind::Quad) {
            const Texture* texture = command.texture ? TextureNamed(*command.texture) : nullptr;
            std::array<Vec3, 4> corners;
            for (int k = 0; k < 4; ++k) corners[k] = Vec3(command.corners[k], 0.f);
            batch_.Quad(corners, command.uvs, texture, command.color,
                        command.texture && IsCameraPicture(*command.texture));
        } else if (command.text >= 0 && command.text < static_cast<int>(list.texts.size())) {
            const ui::TextDraw& draw = list.texts[command.text];
            const TextLayout& layout = text_.Layout(draw, command.color);
            UploadAtlas();
            // The label's corners place its box: lower left, lower right, upper left.
            Vec2 origin = command.corners[0];
            // Units of the layout box are mapped onto the command's corners, so text follows a
            // scaled or turned box. For a box 200 wide with corners at x 100 and 500, across is
            // (2, 0) and layout x 10 lands at 120. A box without a size on an axis uses unit steps
            // there.
            Vec2 across = draw.box.x > 0.f ? (command.corners[1] - command.corners[0]) / draw.box.x : Vec2(1, 0);
            Vec2 up = draw.box.y > 0.f ? (command.corners[3] - command.corners[0]) / draw.box.y : Vec2(0, 1);
            auto place = [&](Vec2 p) { return origin + across * p.x + up * p.y; };
            // A window 1920 wide showing a screen 960 wide gives 2 pixels per unit, so font size
            // 20 is shaded for 40 pixels per em.
            float pixelsPerUnit = ui_.WindowSize().x / std::max(1.f, ui_.ScreenSize().x);
            AddText(batch_, layout, draw.outlineColor, draw.outlineWidth, draw.fontSize, draw.fontSize * pixelsPerUnit,
                    place, Mat4(1.f));
        }
        // Pops the clip pushed for this same command, so it doesn't carry over to the next one.
        if (command.clipped) batch_.PopClip();
    }
    if (batch_.Empty()) return;
    Camera camera = UiCamera(ui_.ScreenSize());
    Rect picture = graphics_.picture;
    camera.viewport = picture;
    renderer.Render2D(batch_, camera);
}

}  // namespace hearth
