#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace vuror::devserver {

enum class Fault {
    NotFound,
    ServerError,
    /// Announces the whole body, sends half and hangs up.
    Truncate,
    /// Announces the whole body, sends half and falls silent until the client gives up.
    Stall,
    /// Sends the right length with one byte changed.
    Corrupt,
    /// Announces the whole body and sends it a byte at a time, 20 bytes a second: never silent, never done in time.
    Trickle,
};

/// An HTTP file server on loopback that keeps a log of its requests and misbehaves on demand. It listens from
/// construction to destruction; every member may be called from any thread.
class WebServer {
public:
    static constexpr int kAlways = -1;

    /// Serves what `Put` gave it, and otherwise the files below `folder`. Port 0 takes a free one. Throws
    /// std::runtime_error when the port is taken.
    explicit WebServer(int port = 0, std::filesystem::path folder = {});
    ~WebServer();

    int port() const { return port_; }
    /// "http://127.0.0.1:port/".
    std::string url() const;

    /// Paths are relative to `url()`, without a leading slash or a query.
    void Put(const std::string& path, std::string body);
    void Redirect(const std::string& path, std::string location);

    /// Sends each body at no more than this many bytes a second, so that a download can be watched. 0, the default,
    /// sends at once.
    void SetRate(size_t bytesPerSecond);

    /// Spoils the next `times` answers whose path contains `pathPart`.
    void AddFault(std::string pathPart, Fault fault, int times = kAlways);
    void ClearFaults();

    /// Every request so far as it was sent, "/path?query", oldest first.
    std::vector<std::string> requests() const;
    void ClearRequests();

private:
    struct FaultRule {
        std::string pathPart;
        Fault fault;
        int times;
    };

    void Answer(const httplib::Request& request, httplib::Response& response);
    std::optional<std::string> FindBody(const std::string& path) const;
    std::optional<Fault> TakeFault(const std::string& path);

    const std::filesystem::path folder_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::map<std::string, std::string> bodies_;
    std::map<std::string, std::string> redirects_;
    std::vector<FaultRule> faults_;
    std::vector<std::string> requests_;
    size_t bytesPerSecond_ = 0;
};

}  // namespace vuror::devserver
