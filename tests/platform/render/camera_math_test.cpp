/*
 * Checks the camera conversions against one another and against the view-projection matrix, using
 * numbers alone, with no window or renderer. Most checks run over a shared set of cameras built
 * from one pose, and SCOPED_TRACE adds the camera's name to a failure. The last test turns the
 * same matrix into a frustum and tries boxes against it.
 */
#include "platform/math/math.h"
#include "platform/render/camera.h"

#include <gtest/gtest.h>

using namespace hearth;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

struct CameraCase {
    const char* name;
    Camera camera;
};

// The later cameras are copies of the first, so they share its tilted pose and differ only in
// projection or viewport. The inset viewport is off centre and not square, so a conversion that
// ignores its offset or size shows up.
std::vector<CameraCase> Cameras() {
    Camera perspective;
    perspective.position = {1, 4, -8};
    perspective.rotation = Euler(25, -10, 0);
    perspective.fieldOfView = 50;
    Camera ortho = perspective;
    ortho.orthographic = true;
    ortho.orthographicSize = 3;
    Camera inset = perspective;
    inset.viewport = {0.25f, 0.5f, 0.5f, 0.25f};
    return {{"perspective", perspective}, {"orthographic", ortho}, {"inset viewport", inset}};
}

}  // namespace

TEST(CameraMath, WorldScreenWorldRoundTrips) {
    const Vec2 screen{1080, 1920};
    for (const auto& [name, camera] : Cameras()) {
        SCOPED_TRACE(name);
        for (Vec3 world : {Vec3(0, 0, 0), Vec3(2, 1, 3), Vec3(-3, 2.5f, 10)}) {
            Vec3 s = WorldToScreenPoint(camera, screen, world);
            ExpectNear(ScreenToWorldPoint(camera, screen, s), world);
            Vec3 v = WorldToViewportPoint(camera, screen, world);
            // The tolerance is ten times looser because these values are pixels on a 1080 by 1920
            // screen, where float rounding is larger than in world units.
            ExpectNear(ViewportToScreenPoint(camera, screen, v), s, 1e-2f);
        }
    }
}

TEST(CameraMath, MatchesTheProjectionMatrix) {
    // The pure conversions and the matrix the GPU uses must agree, or picking misses what is drawn.
    const Vec2 screen{540, 960};
    for (const auto& [name, camera] : Cameras()) {
        SCOPED_TRACE(name);
        Vec3 world{1.5f, 0.5f, 2.f};
        Vec4 clip = ViewProjectionMatrix(camera, screen) * Vec4(world, 1.f);
        // Clip space runs from -1 to 1 after the divide by w, and the viewport from 0 to 1, hence
        // the half scale and half offset below: -1 gives 0, 0 gives 0.5.
        Vec2 ndc = Vec2(clip) / clip.w;
        Vec3 v = WorldToViewportPoint(camera, screen, world);
        EXPECT_NEAR(v.x, ndc.x * 0.5f + 0.5f, 1e-4f);
        EXPECT_NEAR(v.y, ndc.y * 0.5f + 0.5f, 1e-4f);
    }
}

TEST(CameraMath, LeftHandedScreenAxes) {
    // Looking along +z: +x is to the right of the screen, +y up, and depth is the distance in front.
    Camera camera;
    Vec3 centre = WorldToViewportPoint(camera, {100, 100}, {0, 0, 5});
    ExpectNear(centre, {0.5f, 0.5f, 5.f});
    Vec3 right = WorldToViewportPoint(camera, {100, 100}, {1, 1, 5});
    EXPECT_GT(right.x, 0.5f);
    EXPECT_GT(right.y, 0.5f);
}

TEST(CameraMath, RayThroughScreenPointHitsWhatIsThere) {
    const Vec2 screen{1080, 1920};
    for (const auto& [name, camera] : Cameras()) {
        SCOPED_TRACE(name);
        Vec3 target{0.5f, 0.f, 1.f};
        Vec3 s = WorldToScreenPoint(camera, screen, target);
        Ray ray = ScreenPointToRay(camera, screen, Vec2(s));
        // The dot product is the distance along the ray only because the direction has unit
        // length, which is checked below. If the ray misses the target, At(along) is merely its
        // nearest point and the comparison fails.
        float along = glm::dot(target - ray.origin, ray.direction);
        ExpectNear(ray.At(along), target);
        EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
    }
}

TEST(CameraMath, FrustumKeepsWhatIsInViewOnly) {
    Camera camera;
    camera.farClip = 50;
    Frustum f = Frustum::FromMatrix(ViewProjectionMatrix(camera, {100, 100}));
    struct Case {
        Box box;
        bool seen;
    };
    for (auto [box, seen] : {Case{{{0, 0, 10}, {1, 1, 1}}, true}, Case{{{0, 0, -10}, {1, 1, 1}}, false},
                             Case{{{0, 0, 60}, {1, 1, 1}}, false}, Case{{{0, 0, 49.5f}, {1, 1, 1}}, true},
                             Case{{{40, 0, 10}, {1, 1, 1}}, false}, Case{{{6.3f, 0, 10}, {1, 1, 1}}, true}})
        EXPECT_EQ(f.Intersects(box), seen) << box.center.x << " " << box.center.z;
}
