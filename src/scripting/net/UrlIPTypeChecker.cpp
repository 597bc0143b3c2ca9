/*
 * Turns a host into the address and family to connect with. CheckUrl sends dotted IPv4 text
 * through GetIPType, which may swap it for an IPv6 address, and looks up other names, first for
 * IPv6 and then for IPv4. If nothing is found, the host comes back as given, so the caller still
 * has something to try.
 */
#include "scripting/net/UrlIPTypeChecker.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <regex>

#include "platform/base/Log.h"

namespace vuror {
namespace {

using asio::ip::tcp;

bool SupportsIPv6(asio::io_context& context) {
    asio::error_code error;
    // Opening a socket shows that the system offers IPv6, not that a route exists. The temporary
    // closes it again.
    tcp::socket(context).open(tcp::v6(), error);
    return !error;
}

}  // namespace

UrlIPTypeChecker::Address UrlIPTypeChecker::CheckUrl(const std::string& hostName) {
    Address address{hostName};
    if (IsIPAddress(hostName)) {
        address = GetIPType(hostName);
    } else if (std::string v6 = GetIPAddress(hostName, ADDRESSFAM::IPv6).value_or(""); !v6.empty()) {
        address = {std::move(v6), ADDRESSFAM::IPv6};
    } else if (std::string v4 = GetIPAddress(hostName, ADDRESSFAM::IPv4).value_or(""); !v4.empty()) {
        address.host = std::move(v4);
    } else {
        Log::Error("Can't get IP address");
    }
    Log::Info("CheckUrl :{} {}", address.host, FamilyName(address.family));
    return address;
}

bool UrlIPTypeChecker::IsIPAddress(const std::string& data) {
    // A search, not a full match: text around the four groups is accepted, and a group such as 999
    // passes. IPv6 literals do not match and go to the lookups.
    return std::regex_search(data, std::regex(R"(\b\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3}\b)"));
}

UrlIPTypeChecker::Address UrlIPTypeChecker::GetIPType(const std::string& serverIp) {
    constexpr std::string_view kSeparator = "&&";
    Address address{serverIp};
    // The tag is the second piece, whatever follows it.
    const std::string tagged = GetIPv6(serverIp);
    const size_t tagStart = tagged.find(kSeparator);
    if (tagStart != std::string::npos) {
        const std::string_view rest = std::string_view(tagged).substr(tagStart + kSeparator.size());
        // For "x&&ipv6&&y" the rest is "ipv6&&y" and the piece compared is "ipv6", so the host
        // becomes "x". With another tag or none, the input is kept.
        if (rest.substr(0, rest.find(kSeparator)) == "ipv6") {
            address = {tagged.substr(0, tagStart), ADDRESSFAM::IPv6};
        }
    }
    Log::Info("GetIPType : {} {}", address.host, FamilyName(address.family));
    return address;
}

std::optional<std::string> UrlIPTypeChecker::GetIPAddress(const std::string& hostName, ADDRESSFAM family) {
    Log::Info("GetIPAddress : {} {}", hostName, family == ADDRESSFAM::IPv6 ? "IPv6" : "IPv4");
    asio::io_context context;
    if (hostName.empty() || (family == ADDRESSFAM::IPv6 && !SupportsIPv6(context))) return std::nullopt;

    asio::error_code error;
    std::string result;
    for (const auto& entry : tcp::resolver(context).resolve(hostName, "", error)) {
        const asio::ip::address address = entry.endpoint().address();
        const ADDRESSFAM found = address.is_v6() ? ADDRESSFAM::IPv6 : ADDRESSFAM::IPv4;
        // Later matches overwrite earlier ones, so the last address of the family is returned,
        // while the loop goes on to log the others.
        if (found == family) result = address.to_string();
        Log::Info("AddressList : {} {}", FamilyName(found), address.to_string());
    }
    if (error) Log::Error("GetIPAddress error: {}", error.message());
    // Empty after a failed lookup or when no address has the wanted family; CheckUrl treats that
    // like nullopt.
    return result;
}

std::string_view UrlIPTypeChecker::FamilyName(ADDRESSFAM family) {
    return family == ADDRESSFAM::IPv6 ? "InterNetworkV6" : "InterNetwork";
}

}  // namespace vuror
