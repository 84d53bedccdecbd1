/*
 * Lays out a debug console with ImGui and turns ImGui's draw lists into a 2D batch for the
 * renderer. Update runs once per tick: it feeds the tick's pointer, keys and text into ImGui's io,
 * builds a complete ImGui frame, then runs the one action that a touched widget asked for. Draw
 * follows Update and only reads the draw data of that frame, guarded by a flag that Update resets
 * at its start. Both set the overlay's own ImGui context first, because ImGui works on a global
 * current context. ImGui counts y from the top while the viewport and batch count from the bottom,
 * so y is flipped in both directions.
 */
#include "platform/console/console_overlay.h"

#include "platform/base/log.h"
#include "platform/console/console.h"
#include "platform/render/batch2d.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <map>

namespace hearth {

struct ConsoleOverlay::State {
    // Held by reference, so the console must outlive the overlay.
    Console& console;
    ImGuiContext* context = nullptr;
    // ImGui keeps just a raw pointer to this as its texture id, so it must stay alive as long as
    // frames are drawn.
    std::shared_ptr<Texture> font;
    Batch2D batch;
    // True from the end of a layout until the next Update; without it Draw would repeat an old
    // frame after the console was hidden.
    bool laidOut = false;
    std::map<std::string, std::string> inputs;  ///< Text being edited, by widget.
    // Keys reported as down in the last layout, which the next one has to lift.
    std::vector<EditKey> releaseNext;

    explicit State(Console& c) : console(c) {}
};

namespace {

// Used both to fill KeyMap and to index KeysDown; the two must agree or ImGui would look at the
// wrong slot.
int KeyIndex(EditKey key) { return static_cast<int>(key) + 1; }

/// Draws a view's widgets; returns what a touched widget asks for, to be run once the console's frame is over.
std::function<void()> DrawWidgets(ConsoleView& view, std::map<std::string, std::string>& inputs) {
    // Ids come from positions, so two widgets with the same title do not clash in ImGui.
    int categoryIndex = 0;
    // Callbacks may rebuild the view: take a copy to draw from.
    std::vector<ConsoleCategory> categories = view.Categories();
    // Holds one action: if several widgets fire in a frame, the last one drawn wins. It owns
    // copies of the callback and its argument, so it outlives the copied categories.
    std::function<void()> pending;
    for (ConsoleCategory& category : categories) {
        ImGui::PushID(categoryIndex++);
        if (ImGui::CollapsingHeader(category.title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            int widgetIndex = 0;
            for (ConsoleWidget& w : category.widgets) {
                ImGui::PushID(widgetIndex++);
                switch (w.kind) {
                    case ConsoleWidget::Kind::Button: {
                        std::string label = w.icon == "left" ? "< " + w.title : w.icon == "right" ? w.title + " >" : w.title;
                        if (ImGui::Button(label.c_str()) && w.onClick) pending = w.onClick;
                        // Keeps neighbouring buttons on one row; the NewLine after the loop ends a
                        // row left open by a final button.
                        ImGui::SameLine();
                        break;
                    }
                    case ConsoleWidget::Kind::Checkbox: {
                        // ImGui flips this local copy, and the callback receives the flipped
                        // value; the view itself changes only if the callback changes it.
                        bool checked = w.checked;
                        if (ImGui::Checkbox(w.title.c_str(), &checked) && w.onToggle)
                            pending = [f = w.onToggle, checked] { f(checked); };
                        break;
                    }
                    case ConsoleWidget::Kind::Dropdown: {
                        int selected = w.selected;
                        // An index outside the options, such as -1 for no choice, shows an empty
                        // preview instead of reading past the list.
                        const char* preview =
                            selected >= 0 && selected < static_cast<int>(w.options.size()) ? w.options[selected].c_str() : "";
                        if (ImGui::BeginCombo(w.title.c_str(), preview)) {
                            for (int i = 0; i < static_cast<int>(w.options.size()); ++i)
                                if (ImGui::Selectable(w.options[i].c_str(), i == selected) && w.onSelect)
                                    pending = [f = w.onSelect, i] { f(i); };
                            ImGui::EndCombo();
                        }
                        break;
                    }
                    case ConsoleWidget::Kind::TextInput: {
                        std::string key = view.Title() + "/" + category.title + "/" + w.title;
                        // ImGui edits the text in place, so it has to survive between frames. The
                        // widget's own text seeds it the first time.
                        auto [it, made] = inputs.try_emplace(key, w.text);
                        // Takes over text that the view changed by itself, but only while no item
                        // is active, so that typing is not overwritten halfway.
                        if (!ImGui::IsAnyItemActive() && !made && it->second != w.text) it->second = w.text;
                        if (ImGui::InputText(w.title.c_str(), &it->second) && w.onChange)
                            pending = [f = w.onChange, text = it->second] { f(text); };
                        break;
                    }
                    case ConsoleWidget::Kind::Text: ImGui::TextUnformatted(w.text.c_str()); break;
                }
                ImGui::PopID();
            }
            ImGui::NewLine();
        }
        ImGui::PopID();
    }
    return pending;
}

}  // namespace

ConsoleOverlay::ConsoleOverlay(Console& console) : state_(std::make_unique<State>(console)) {
    IMGUI_CHECKVERSION();
    state_->context = ImGui::CreateContext();
    // CreateContext does not replace a context that is already current, so this one is selected
    // before its io is touched.
    ImGui::SetCurrentContext(state_->context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // Nothing on disk.
    io.LogFilename = nullptr;
    io.BackendPlatformName = "hearth";
    io.KeyMap[ImGuiKey_Backspace] = KeyIndex(EditKey::Backspace);
    io.KeyMap[ImGuiKey_Delete] = KeyIndex(EditKey::Delete);
    io.KeyMap[ImGuiKey_LeftArrow] = KeyIndex(EditKey::Left);
    io.KeyMap[ImGuiKey_RightArrow] = KeyIndex(EditKey::Right);
    io.KeyMap[ImGuiKey_Home] = KeyIndex(EditKey::Home);
    io.KeyMap[ImGuiKey_End] = KeyIndex(EditKey::End);
    io.KeyMap[ImGuiKey_Enter] = KeyIndex(EditKey::Enter);
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(1.5f);
    ImFontConfig config;
    config.SizePixels = 20.f;
    io.Fonts->AddFontDefault(&config);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // The pixels belong to ImGui's font atlas. Four bytes make a pixel, so a 512 by 64 atlas gives
    // 131072 bytes; the cast below makes that product in size_t rather than int.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    TextureSettings settings;
    settings.wrap = TextureWrap::Clamp;
    settings.filter = TextureFilter::Linear;
    settings.mipmaps = false;
    state_->font = Texture::FromPixels(width, height, TextureFormat::Rgba8,
                                       {pixels, static_cast<std::size_t>(width) * height * 4}, settings);
    io.Fonts->SetTexID(state_->font.get());
}

ConsoleOverlay::~ConsoleOverlay() {
    // The context goes first, while the font texture its atlas points to is still held by the
    // state.
    ImGui::SetCurrentContext(state_->context);
    ImGui::DestroyContext(state_->context);
}

bool ConsoleOverlay::Update(const InputTick& tick, const Viewport& viewport, IVec2 drawable) {
    State& s = *state_;
    s.laidOut = false;
    if (!s.console.IsVisible()) return false;
    ImGui::SetCurrentContext(s.context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(drawable.x), static_cast<float>(drawable.y));
    // Every layout counts as a sixtieth of a second, whatever time has really passed; ImGui's own
    // timing, such as cursor blinking, follows from it.
    io.DeltaTime = 1.f / 60.f;
    Vec2 pixels = viewport.UnitsToPixels(tick.position);
    // Flips y to count from the top: at a drawable height of 1080, a pointer 1000 pixels up lands
    // at 80.
    io.MousePos = ImVec2(pixels.x, static_cast<float>(drawable.y) - pixels.y);
    // Including pressed lets a click register even when the button is no longer down by the end of
    // the tick.
    io.MouseDown[0] = tick.down || tick.pressed;
    // The tick lists keys but no releases, so each key is lifted at the next layout. Lifting comes
    // before the new keys are set, or a repeated key would be cleared again.
    for (EditKey key : s.releaseNext) io.KeysDown[KeyIndex(key)] = false;
    s.releaseNext.clear();
    for (EditKey key : tick.keys) {
        io.KeysDown[KeyIndex(key)] = true;
        s.releaseNext.push_back(key);
    }
    if (!tick.text.empty()) io.AddInputCharactersUTF8(tick.text.c_str());

    ImGui::NewFrame();
    float margin = 16.f;
    ImGui::SetNextWindowPos(ImVec2(margin, margin), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x - margin * 2.f, io.DisplaySize.y * 0.6f), ImGuiCond_Always);
    bool open = true;
    std::function<void()> pending;
    if (ImGui::Begin("Console", &open, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove)) {
        if (ImGui::BeginTabBar("pages")) {
            if (ImGui::BeginTabItem("Commands")) {
                if (ConsoleView* view = s.console.Top()) {
                    if (ImGui::Button("< Back")) {
                        // Popping waits until the frame is over, since the view is still in use
                        // here. The view's widgets are skipped in this frame, so none can replace
                        // the request.
                        pending = [&console = s.console] { console.Pop(); };
                    } else {
                        ImGui::SameLine();
                        ImGui::TextUnformatted(view->Title().c_str());
                        ImGui::Separator();
                        pending = DrawWidgets(*view, s.inputs);
                    }
                } else {
                    for (const auto& command : s.console.Commands())
                        if (ImGui::Button(command->MenuPath().c_str()))
                            pending = [&console = s.console, path = command->MenuPath()] { console.Run(path); };
                }
                ImGui::EndTabItem();
            }
            if (ImGui::BeginTabItem("Log")) {
                ImGui::BeginChild("log");
                for (const auto& line : s.console.Log()) {
                    // Level 3 and above is red, 2 is yellow and anything lower is light grey.
                    ImVec4 color = line.level >= 3 ? ImVec4(1.f, 0.45f, 0.4f, 1.f)
                                   : line.level == 2 ? ImVec4(1.f, 0.85f, 0.4f, 1.f)
                                                     : ImVec4(0.9f, 0.9f, 0.9f, 1.f);
                    // The "%s" keeps percent signs in a log line from being read as format codes.
                    ImGui::TextColored(color, "%s", line.text.c_str());
                }
                // Follows new lines only when the log is already scrolled to its end, so a reader
                // who scrolled up stays where they are.
                if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.f);
                ImGui::EndChild();
                ImGui::EndTabItem();
            }
            ImGui::EndTabBar();
        }
    }
    // ImGui wants End even when Begin returned false, unlike the tab calls above, which are closed
    // only when they returned true.
    ImGui::End();
    ImGui::Render();
    s.laidOut = true;
    // Read before the pending action and Hide run, so the answer describes the frame just laid
    // out.
    bool captured = io.WantCaptureMouse;
    // What a widget asked for runs after the console's frame, so that a failing page leaves the console whole.
    if (pending) {
        try {
            pending();
        } catch (const std::exception& error) {
            log::Error("A console command failed: {}", error.what());
        }
    }
    // The close button clears open. The frame already laid out is still drawn once; the next
    // Update then returns early.
    if (!open) s.console.Hide();
    return captured;
}

void ConsoleOverlay::Draw(Renderer& renderer, IVec2 drawable) {
    State& s = *state_;
    if (!s.laidOut) return;
    ImGui::SetCurrentContext(s.context);
    ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    float height = static_cast<float>(drawable.y);
    s.batch.Clear();
    std::vector<Batch2D::Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    for (int l = 0; l < data->CmdListsCount; ++l) {
        const ImDrawList* list = data->CmdLists[l];
        vertices.clear();
        for (const ImDrawVert& v : list->VtxBuffer) {
            ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
            // Flipping y needs the texture's v flipped as well.
            vertices.push_back({{v.pos.x, height - v.pos.y}, {v.uv.x, 1.f - v.uv.y}, Color(c.x, c.y, c.z, c.w)});
        }
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;
            indices.assign(list->IdxBuffer.Data + cmd.IdxOffset, list->IdxBuffer.Data + cmd.IdxOffset + cmd.ElemCount);
            // ImGui's lists wind the other way and count from the top.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
            // ImGui gives left, top, right, bottom; the batch takes left, bottom, width, height.
            // At height 1080, (16, 100, 400, 300) becomes (16, 780, 384, 200).
            Rect clip{cmd.ClipRect.x, height - cmd.ClipRect.w, cmd.ClipRect.z - cmd.ClipRect.x,
                      cmd.ClipRect.w - cmd.ClipRect.y};
            s.batch.PushClip(clip);
            // A command's indices count from its VtxOffset, so the vertices passed on must start
            // there.
            std::vector<Batch2D::Vertex2D> used(vertices.begin() + cmd.VtxOffset, vertices.end());
            s.batch.Triangles(used, indices, static_cast<const Texture*>(cmd.TextureId));
            s.batch.PopClip();
        }
    }
    Camera camera;
    camera.orthographic = true;
    // Half the height as size, with the camera at the centre, makes one unit one pixel: 1920 by
    // 1080 gives a size of 540 at (960, 540).
    camera.orthographicSize = height * 0.5f;
    camera.position = {static_cast<float>(drawable.x) * 0.5f, height * 0.5f, -10.f};
    camera.nearClip = 0.1f;
    camera.farClip = 100.f;
    // Clearing would wipe the game's frame underneath.
    camera.clear = ClearFlags::None;
    camera.shadows = false;
    renderer.Render2D(s.batch, camera);
}

}  // namespace hearth
