/*
 * Checks the rule that decides whether the machine has a usable network interface, first on
 * hand-made addresses and then on the list the kernel reports. The failing rows of the table
 * differ from the good address in the one property under test, or in that and the family. The
 * second test checks the reading of the list, not whether the machine is online.
 */
#include "platform/net/internet_reachable.h"

#include <gtest/gtest.h>

using namespace hearth;
using Family = InterfaceAddress::Family;

TEST(InternetReachable, NeedsAnInterfaceThatIsUpRunningNotLoopbackWithARoutableAddress) {
    auto make = [](bool up, bool running, bool loopback, Family family, bool linkLocal = false) {
        return InterfaceAddress{"if", up, running, loopback, family, linkLocal};
    };
    InterfaceAddress good = make(true, true, false, Family::V4);
    struct Case {
        InterfaceAddress address;
        bool usable;
    };
    for (auto [address, usable] : {
             Case{good, true},
             Case{make(true, true, false, Family::V6), true},
             Case{make(true, true, true, Family::V4), false},     // loopback
             Case{make(false, true, false, Family::V4), false},   // down
             Case{make(true, false, false, Family::V4), false},   // no carrier
             Case{make(true, true, false, Family::None), false},  // link layer entry only
             Case{make(true, true, false, Family::V4, true), false},
             Case{make(true, true, false, Family::V6, true), false},
         }) {
        EXPECT_EQ(AnyUsableInterface({address}), usable);
        // An unusable entry must not veto a good one, since a real list normally mixes loopback
        // with other interfaces.
        EXPECT_TRUE(AnyUsableInterface({address, good})) << "one usable address is enough";
    }
    EXPECT_FALSE(AnyUsableInterface({}));
}

TEST(InternetReachable, ListsTheLoopbackInterface) {
    // Every Linux machine has one, even in a sandbox; finding it shows the kernel's list is read and flagged.
    bool found = false;
    for (const InterfaceAddress& a : ListInterfaceAddresses()) {
        // The three conditions must hold on the same entry; the interface's name is not compared.
        if (a.loopback && a.up && a.family == Family::V4) found = true;
    }
    EXPECT_TRUE(found);
}
