#include "platform/screen/ui_presenter.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/materials.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace hearth {

namespace {
UiPresenter* gCurrent = nullptr;
}

UiPresenter* UiPresenter::Current() { return gCurrent; }

UiPresenter::UiPresenter(ui::UiSystem& ui, GraphicsSystem& graphics, UiText& text)
    : ui_(ui), graphics_(graphics), text_(text) {
    gCurrent = this;
    ui_.SetTextLayout(&text_);
    subscription_ = ui_.onDrawList.Subscribe(nullptr, [this](const ui::DrawList& list) { Schedule(list); });
}

UiPresenter::~UiPresenter() {
    for (int pass : passes_) graphics_.RemovePass(pass);
    ui_.onDrawList.Unsubscribe(subscription_);
    ui_.SetTextLayout(nullptr);
    if (gCurrent == this) gCurrent = nullptr;
}

void UiPresenter::SetRenderTexture(const std::string& name, std::shared_ptr<RenderTexture> texture) {
    renderTextures_[name] = std::move(texture);
}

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

const Texture* UiPresenter::TextureNamed(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    const Texture* texture = nullptr;
    if (auto rt = renderTextures_.find(name); rt != renderTextures_.end() && rt->second) {
        texture = rt->second->Color().get();
        return texture;  // Render textures are looked up every frame: they may be replaced.
    }
    if (Content* content = Content::TryCurrent())
        if (auto asset = content->Load<TextureAsset>(name)) texture = asset->Gpu().get();
    if (!texture) log::Error("The UI has no picture '{}'", name);
    textures_[name] = texture;
    return texture;
}

void UiPresenter::UploadAtlas() {
    GlyphAtlas& atlas = text_.Atlas();
    TextureSettings settings;
    settings.wrap = TextureWrap::Clamp;
    settings.filter = TextureFilter::Linear;
    settings.mipmaps = false;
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
        // Upload the dirty rows whole: simpler than a sub-rectangle and cheap next to rasterising.
        PixelRect dirty = page.Dirty();
        std::size_t pitch = static_cast<std::size_t>(page.Size()) * page.Channels();
        pages_[i]->Update(0, dirty.y, page.Size(), dirty.height,
                          {page.Pixels() + static_cast<std::size_t>(dirty.y) * pitch, pitch * dirty.height});
        page.ClearDirty();
    }
}

void UiPresenter::DrawLayer(Renderer& renderer, const ui::DrawList& list, const ui::DrawLayer& layer) {
    batch_.Clear();
    for (std::uint32_t c = layer.first; c < layer.first + layer.count && c < list.commands.size(); ++c) {
        const ui::DrawCommand& command = list.commands[c];
        if (command.clipped) batch_.PushClip(command.clip);
        if (command.kind == ui::DrawCommand::Kind::Quad) {
            const Texture* texture = command.texture ? TextureNamed(*command.texture) : nullptr;
            std::array<Vec3, 4> corners;
            for (int k = 0; k < 4; ++k) corners[k] = Vec3(command.corners[k], 0.f);
            batch_.Quad(corners, command.uvs, texture, command.color);
        } else if (command.text >= 0 && command.text < static_cast<int>(list.texts.size())) {
            const ui::TextDraw& draw = list.texts[command.text];
            const TextLayout& layout = text_.Layout(draw, command.color);
            UploadAtlas();
            // The label's corners place its box: lower left, lower right, upper left.
            Vec2 origin = command.corners[0];
            Vec2 across = draw.box.x > 0.f ? (command.corners[1] - command.corners[0]) / draw.box.x : Vec2(1, 0);
            Vec2 up = draw.box.y > 0.f ? (command.corners[3] - command.corners[0]) / draw.box.y : Vec2(0, 1);
            auto place = [&](Vec2 p) { return origin + across * p.x + up * p.y; };
            TextShading shading;
            shading.outlineColor = draw.outlineColor;
            float pixelsPerEm = static_cast<float>(text_.Glyphs().Settings().pixelsPerEm);
            float spread = static_cast<float>(text_.Glyphs().Settings().spread);
            // Outline width in field units: the field falls by 0.5 over `spread` atlas pixels.
            float emPerUnit = draw.fontSize > 0.f ? 1.f / draw.fontSize : 0.f;
            shading.outlineWidth =
                std::min(0.45f, draw.outlineWidth * emPerUnit * pixelsPerEm * 0.5f / std::max(1.f, spread));
            for (int page = 0; page < static_cast<int>(pages_.size()); ++page) {
                glyphs_.clear();
                for (const TextQuad& q : layout.quads) {
                    if (q.page != page) continue;
                    GlyphQuad g;
                    g.min = place(q.min);
                    g.max = place(q.max);
                    // Atlas pages count rows from the top; textures have v = 0 at the bottom row.
                    g.uvMin = {q.uvMin.x, 1.f - q.uvMin.y};
                    g.uvMax = {q.uvMax.x, 1.f - q.uvMax.y};
                    g.color = q.color;
                    g.emoji = q.format != AtlasFormat::Field;
                    glyphs_.push_back(g);
                }
                if (glyphs_.empty()) continue;
                bool colour = glyphs_.front().emoji;
                batch_.Text(glyphs_, colour ? nullptr : pages_[page].get(), colour ? pages_[page].get() : nullptr,
                            shading);
            }
        }
        if (command.clipped) batch_.PopClip();
    }
    if (batch_.Empty()) return;
    Camera camera = UiCamera(ui_.ScreenSize());
    Rect picture = graphics_.picture;
    camera.viewport = picture;
    renderer.Render2D(batch_, camera);
}

}  // namespace hearth
