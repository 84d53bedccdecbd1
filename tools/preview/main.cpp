// Draws a template or screen into a picture: a model from a few sides, or a whole scene through its own cameras
// after it has run for a moment.
//
//   build/preview world/order_counter --out counter.png
//   build/preview food/roll_piece --out piece.png --views 4
//   build/preview stations/rolling/sheets/salmon --out salmon.png --rollup 0,0.4,1

#include "stations/rolling/complex_surface.h"

#include "core/conductors/boot/local_services.h"

#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/content/text_table.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/scene_camera.h"
#include "platform/graphics/scene_light.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <vector>

using namespace hearth;

namespace {

Box BoundsOf(Object& root) {
    bool any = false;
    Box bounds;
    for (MeshRenderer* r : root.GetAllInChildren<MeshRenderer>()) {
        Box b = r->WorldBounds();
        if (!any) bounds = b;
        else bounds.Encapsulate(b);
        any = true;
    }
    return any ? bounds : Box{Vec3(0.f), Vec3(0.5f)};
}

/// Pastes `part` into `sheet` at column `column`.
void Paste(Image& sheet, const Image& part, int column) {
    for (int y = 0; y < part.height && y < sheet.height; ++y)
        for (int x = 0; x < part.width; ++x) {
            int sx = column * part.width + x;
            if (sx >= sheet.width) break;
            for (int c = 0; c < 4; ++c)
                sheet.rgba[(y * sheet.width + sx) * 4 + c] = part.rgba[(y * part.width + x) * 4 + c];
        }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws a template or screen into a picture.");
    std::string templatePath, out, size = "540x960", language = "en";
    int views = 3;
    std::vector<float> rollup;
    float seconds = 1.f;
    app.add_option("template", templatePath, "Template path inside content/")->required();
    app.add_option("--out", out, "PNG file to write")->required();
    app.add_option("--size", size, "Picture size of one view, WxH (a scene is drawn at this size)");
    app.add_option("--views", views, "How many sides of a model to draw (1 to 4)")->check(CLI::Range(1, 4));
    app.add_option("--seconds", seconds, "Game seconds to run before drawing")->check(CLI::Range(0.f, 60.f));
    app.add_option("--rollup", rollup,
                   "Wind the model's rollable sheets by these amounts (0 flat .. 1 rolled), one view each")
        ->delimiter(',')
        ->check(CLI::Range(0.f, 1.f));
    app.add_option("--language", language, "zh-Hans or en")->check(CLI::IsMember({"zh-Hans", "en"}));
    CLI11_PARSE(app, argc, argv);

    std::optional<IVec2> picture = ParseWindowSize(size, {16, 16}, {4096, 4096});
    if (!picture) {
        std::fprintf(stderr, "preview: --size must be WxH between 16 and 4096, not '%s'\n", size.c_str());
        return 2;
    }

    EngineOptions options = ToolOptions(*picture);
    std::string error;
    auto engine = Engine::Create(options, &error);
    if (!engine) {
        std::fprintf(stderr, "preview: %s\n", error.c_str());
        return 1;
    }
    World& world = engine->GetWorld();
    texts::SetLanguage(language);
    // The publisher's offline SDK, as the game has it, so that labels set by key read as they do in play.
    LocalServicesOptions outside;
    outside.language = language;
    outside.full = false;
    LocalServices installed(engine->GetContent(), outside);
    Handle<Object> root = engine->GetContent().Instantiate(templatePath);
    if (!root) {
        std::fprintf(stderr, "preview: cannot make '%s' (see the errors above)\n", templatePath.c_str());
        return 1;
    }
    int ticks = static_cast<int>(seconds * 60.f + 0.5f);
    for (int i = 0; i < std::max(1, ticks); ++i) engine->Tick(false, false);
    if (!root) {
        // Some pieces remove themselves outside a level that wants them (a level's key, for one).
        std::fprintf(stderr, "preview: '%s' removed itself as it started; it shows only where the game places it\n",
                     templatePath.c_str());
        return 1;
    }

    bool isScene = root->GetInChildren<SceneCamera>() != nullptr;
    Image sheet;
    if (isScene) {
        sheet = engine->Capture();
    } else {
        world.Service<GraphicsSystem>().picture = {0, 0, 1, 1};
        // A small studio: a camera that frames the model from a few sides, and the house light.
        Box bounds = BoundsOf(*root);
        float radius = std::max(0.05f, glm::length(bounds.extents));
        Handle<Object> cameraObject = world.Create("Preview camera");
        SceneCamera& camera = cameraObject->Add<SceneCamera>();
        camera.fieldOfView = 30.f;
        camera.nearClip = radius * 0.05f;
        camera.farClip = radius * 20.f;
        SceneLight& light = world.Create("Preview light")->Add<SceneLight>();
        light.fogStart = radius * 30.f;
        light.fogEnd = radius * 60.f;
        const Vec3 directions[4] = {Normalized({0.f, 0.45f, -1.f}), Normalized({-1.f, 0.35f, -0.6f}),
                                    Normalized({1.f, 0.35f, 0.6f}), Normalized({0.05f, 1.f, -0.25f})};
        sheet.width = 0;
        // Sheets are wound around a roll of the smallest core, from the three-quarter side.
        std::vector<ComplexSurface*> sheets = root->GetAllInChildren<ComplexSurface>();
        int shots = rollup.empty() ? views : static_cast<int>(rollup.size());
        for (int v = 0; v < shots; ++v) {
            if (!rollup.empty())
                for (ComplexSurface* rolled : sheets) {
                    rolled->StartRadius(0.2f);
                    rolled->EvaluateRollup(rollup[v]);
                }
            Vec3 direction = rollup.empty() ? directions[v] : directions[1];
            // Framed by the narrower of the two angles, so a wide model fits a tall picture too.
            float halfHeight = camera.fieldOfView * 0.5f * kDegToRad;
            float halfWidth = std::atan(std::tan(halfHeight) * float(picture->x) / float(picture->y));
            float distance = radius / std::sin(std::min(halfHeight, halfWidth)) * 1.1f;
            cameraObject->SetPosition(bounds.center + direction * distance);
            cameraObject->LookAt(bounds.center);
            Image shot = engine->Capture();
            if (sheet.width == 0) {
                sheet.width = shot.width * shots;
                sheet.height = shot.height;
                sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 255);
            }
            Paste(sheet, shot, v);
        }
    }
    if (!SavePng(sheet, out)) {
        std::fprintf(stderr, "preview: cannot write '%s'\n", out.c_str());
        return 1;
    }
    int errors = log::ErrorCount();
    std::printf("%s: %dx%d%s\n", out.c_str(), sheet.width, sheet.height, errors ? " (with errors above)" : "");
    return errors ? 1 : 0;
}
