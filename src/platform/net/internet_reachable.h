#pragma once
// A cheap guess at whether a request could leave the machine: is any network interface up with a routable address?

#include <string>
#include <vector>

namespace hearth {

/// True when some interface other than loopback is up and running with an IPv4 address outside 169.254/16 or an IPv6
/// address outside fe80::/10. It asks the kernel each time (no network traffic); it says nothing of whether a server
/// answers.
bool InternetReachable();

/// One address of one interface, as the kernel lists them.
struct InterfaceAddress {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    enum class Family { None, V4, V6 } family = Family::None;
    bool linkLocal = false;
};

std::vector<InterfaceAddress> ListInterfaceAddresses();
/// The rule InternetReachable applies to the list.
bool AnyUsableInterface(const std::vector<InterfaceAddress>& addresses);

}  // namespace hearth
