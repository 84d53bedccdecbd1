/*
 * Copies the kernel's interface list into plain InterfaceAddress values, then applies a pure rule
 * to them, so the rule can be run on a made-up list without touching the system.
 */
#include "platform/net/internet_reachable.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace hearth {

std::vector<InterfaceAddress> ListInterfaceAddresses() {
    std::vector<InterfaceAddress> result;
    ifaddrs* list = nullptr;
    // A failed query looks like a machine without interfaces, so InternetReachable then answers
    // false.
    if (getifaddrs(&list) != 0) return result;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        InterfaceAddress address;
        address.name = entry->ifa_name ? entry->ifa_name : "";
        address.up = entry->ifa_flags & IFF_UP;
        address.running = entry->ifa_flags & IFF_RUNNING;
        address.loopback = entry->ifa_flags & IFF_LOOPBACK;
        // An entry may have no address, or one of another family; it is still listed, with
        // Family::None, which the rule rejects.
        if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) {
            address.family = InterfaceAddress::Family::V4;
            auto* v4 = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            // The address is in network byte order; after ntohl the top 16 bits are the first two
            // octets, 0xa9 = 169 and 0xfe = 254.
            address.linkLocal = (ntohl(v4->sin_addr.s_addr) >> 16) == 0xa9fe;  // 169.254/16
        } else if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET6) {
            address.family = InterfaceAddress::Family::V6;
            auto* v6 = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            address.linkLocal = IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr);
        }
        result.push_back(std::move(address));
    }
    freeifaddrs(list);
    return result;
}

bool AnyUsableInterface(const std::vector<InterfaceAddress>& addresses) {
    for (const InterfaceAddress& a : addresses) {
        if (a.up && a.running && !a.loopback && a.family != InterfaceAddress::Family::None && !a.linkLocal) return true;
    }
    return false;
}

bool InternetReachable() { return AnyUsableInterface(ListInterfaceAddresses()); }

}  // namespace hearth
