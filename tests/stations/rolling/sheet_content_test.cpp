// The sheet templates keep the rules a roll relies on: groups of four quarters from -x to +x, unrotated and
// unscaled, one layer thick on the sheet's origin, and divided finely enough along z to wind smoothly.

#include "stations/rolling/complex_surface.h"
#include "stations/rolling/new_rolling_surface.h"
#include "stations/rolling/roll/roll_mover.h"

#include "core/audio/vibration_initiator.h"

#include "ui/widgets/ingredients_container.h"

#include "platform/content/content.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/shapes.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace {

using hearth::Vec3;

TEST(SheetContent, EveryTemplateKeepsTheRulesOfARollableSheet) {
    hearth::World world;
    hearth::Content content(KEL_CONTENT_DIR, KEL_GENERATED_DIR);
    struct Case {
        const char* path;
        IngredientTypes ingredient;
        bool bad;
    } cases[] = {{"stations/rolling/sheets/rice", IngredientTypes::Rice, false},
                 {"stations/rolling/sheets/nori", IngredientTypes::Nori, false},
                 {"stations/rolling/sheets/salmon", IngredientTypes::Salmon, false},
                 {"stations/rolling/sheets/avocado", IngredientTypes::Avocado, false},
                 {"stations/rolling/sheets/cucumber", IngredientTypes::Cucumber, false},
                 {"stations/rolling/sheets/foil", IngredientTypes::Foil, true},
                 {"stations/rolling/sheets/cheese", IngredientTypes::Cheese, false},
                 {"stations/rolling/sheets/tobico", IngredientTypes::Tobico, false},
                 {"stations/rolling/sheets/sesame", IngredientTypes::Sesame, false},
                 {"stations/rolling/sheets/shrimp", IngredientTypes::Shrimp, false},
                 {"stations/rolling/sheets/octopus", IngredientTypes::Octopus, false},
                 {"stations/rolling/sheets/gold", IngredientTypes::Gold, false},
                 {"stations/rolling/sheets/coins", IngredientTypes::Coins, false},
                 {"stations/rolling/sheets/cash", IngredientTypes::Cash, false},
                 {"stations/rolling/sheets/diamonds", IngredientTypes::Diamonds, false},
                 {"stations/rolling/sheets/necklace", IngredientTypes::Necklace, false},
                 {"stations/rolling/sheets/ruby", IngredientTypes::Ruby, false}};
    // What shows and feels an ingredient elsewhere: its picture in the order widgets, its haptic row and its pulse.
    hearth::Handle<hearth::Object> pictures = content.Instantiate("ui/widgets/ingredients");
    hearth::Handle<hearth::Object> haptics = content.Instantiate("world/vibration");
    ASSERT_TRUE(pictures && haptics);
    const IngredientsContainer& icons = *pictures->Get<IngredientsContainer>();
    VibrationInitiator& vibration = *haptics->Get<VibrationInitiator>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        hearth::Handle<hearth::Object> root = content.Instantiate(c.path);
        ASSERT_TRUE(root);
        ComplexSurface* sheet = root->Get<ComplexSurface>();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->IngredientType(), c.ingredient);
        EXPECT_EQ(sheet->IsBad(), c.bad);
        const IngredientsContainer::Ingredient* icon = icons.Find(c.ingredient);
        EXPECT_TRUE(icon && icon->sprite);
        const auto& rows = vibration.VibrationPalletes();
        EXPECT_TRUE(
            std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.ingredientType == c.ingredient; }));
        // And its own punch pulse as the roll takes it up.
        EXPECT_EQ(RollMover::RowFor(c.ingredient).type, c.ingredient);
        const auto& quarters = sheet->Surfaces();
        ASSERT_FALSE(quarters.empty());
        ASSERT_EQ(quarters.size() % 4, 0u);
        for (std::size_t i = 0; i < quarters.size(); ++i) {
            hearth::Object& q = quarters[i]->Owner();
            EXPECT_NEAR(std::abs(q.LocalRotation().w), 1.f, 1e-6f);
            EXPECT_EQ(q.LocalScale(), Vec3(1.f));
            if (i % 4) EXPECT_GT(q.LocalPosition().x, quarters[i - 1]->Owner().LocalPosition().x) << i;
            // Every triangle of what is wound short along z, so that no face cuts a chord through the spiral; what
            // shows while the sheet lies flat has the same box.
            const hearth::MeshData& shown = q.Get<hearth::MeshFilter>()->SharedMesh()->Data();
            const hearth::MeshData& mesh = quarters[i]->mesh ? quarters[i]->mesh->Data() : shown;
            EXPECT_LT(glm::length(shown.bounds.center - mesh.bounds.center), 1e-4f);
            EXPECT_LT(glm::length(shown.bounds.extents - mesh.bounds.extents), 1e-4f);
            // ...and the same cross-section, or the sheet would change shape at its first clip.
            auto section = [](const hearth::MeshData& m) {
                std::set<std::pair<int, int>> points;
                for (const Vec3& p : m.positions)
                    points.insert(
                        {static_cast<int>(std::lround(p.x * 1e4f)), static_cast<int>(std::lround(p.y * 1e4f))});
                return points;
            };
            EXPECT_EQ(section(shown), section(mesh));
            float longest = 0.f;
            for (const auto& triangles : mesh.submeshes)
                for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                    float a = mesh.positions[triangles[t]].z, b = mesh.positions[triangles[t + 1]].z,
                          d = mesh.positions[triangles[t + 2]].z;
                    longest = std::max(longest, std::max({a, b, d}) - std::min({a, b, d}));
                }
            EXPECT_LT(longest, 0.35f);
        }
        // The roll's length across, its underside on the sheet's origin, about one layer thick.
        const hearth::Box& box = sheet->MeshBounds();
        EXPECT_NEAR(box.Size().x, 3.5f, 0.05f);
        EXPECT_NEAR(box.Min().y, 0.f, 1e-4f);
        EXPECT_GE(box.Size().y, 0.075f);
        EXPECT_LE(box.Size().y, 0.13f);
        EXPECT_GT(box.Size().z, 1.f);
        world.Destroy(root);
    }
}

}  // namespace
