/*
 * Checks the layer table on its own, without a physics world: finding layers by name, building
 * masks, and the matrix of colliding pairs.
 */
#include "platform/physics/physics_layers.h"

#include "platform/base/log.h"

#include <gtest/gtest.h>

using namespace hearth;

TEST(PhysicsLayers, NamesMasksAndASymmetricMatrix) {
    PhysicsLayers layers;
    EXPECT_EQ(layers.Find("Default"), 0);
    layers.SetName(8, "Borders");
    layers.SetName(9, "Knife");
    EXPECT_EQ(layers.Find("Borders"), 8);
    EXPECT_EQ(layers.Find(""), -1);
    EXPECT_EQ(layers.Mask({"Borders", "Knife"}), LayerBit(8) | LayerBit(9));

    EXPECT_TRUE(layers.Collides(8, 9));
    // One call clears the pair in both orders, so the mask of layer 8 loses only bit 9.
    layers.SetCollides(9, 8, false);
    EXPECT_FALSE(layers.Collides(8, 9));
    EXPECT_FALSE(layers.Collides(9, 8));
    EXPECT_TRUE(layers.Collides(8, 8));
    EXPECT_EQ(layers.CollisionMask(8), kAllLayers & ~LayerBit(9));

    // The error count keeps running, so the test compares it with this starting value. An unknown
    // name, layer 32 and layer -1 add one error each; valid layers run from 0 to 31.
    int errors = log::ErrorCount();
    EXPECT_EQ(layers.Mask({"Nowhere"}), 0u);
    layers.SetName(32, "Outside");
    layers.SetCollides(-1, 0, false);
    EXPECT_EQ(log::ErrorCount(), errors + 3);
    EXPECT_FALSE(layers.Collides(40, 0));
    EXPECT_EQ(LayerBit(31), 0x80000000u);
}
