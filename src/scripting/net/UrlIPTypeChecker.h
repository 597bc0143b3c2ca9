// Chooses the address and the family to connect to. A look-up blocks, so it belongs on the socket thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vuror {

class UrlIPTypeChecker {
public:
    enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };

    struct Address {
        std::string host;
        ADDRESSFAM family = ADDRESSFAM::IPv4;
    };

    /// A name takes its last IPv6 address, or else its last IPv4 one; with neither it stays as it is.
    static Address CheckUrl(const std::string& hostName);
    /// Whether a dotted IPv4 address appears anywhere in the text.
    static bool IsIPAddress(const std::string& data);
    static Address GetIPType(const std::string& serverIp);
    /// "address&&tag": where a platform on an IPv6-only network could translate a literal address. This one never does.
    static std::string GetIPv6(const std::string& host) { return host + "&&ipv4"; }
    /// The last address of that family, or the empty text. Nothing for an empty name or an unsupported family.
    static std::optional<std::string> GetIPAddress(const std::string& hostName, ADDRESSFAM family);
    static int Connect(const std::string& /*host*/) { return 0; }

    /// As the log writes it.
    static std::string_view FamilyName(ADDRESSFAM family);
};

}  // namespace vuror
