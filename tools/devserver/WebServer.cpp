/*
 * Answers HTTP requests from a background thread, choosing for each a redirect, a body, or an
 * error, with a possible fault and speed limit applied. The setters and the answering share one
 * mutex, so a change takes effect from the next request that is answered. Slow and broken bodies
 * are sent by callbacks that own a copy of the data and run after the mutex is released, so a
 * stalled download does not hold up the setters.
 */
#include "devserver/WebServer.h"

#include <httplib.h>

#include <fmt/format.h>

#include "platform/os/Files.h"

namespace vuror::devserver {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
// A response holds its worker until it is finished, stalled ones included, so four of them keep a
// fifth request waiting.
constexpr size_t kWorkerCount = 4;
constexpr std::chrono::milliseconds kStallPoll{5};
constexpr int kSlicesPerSecond = 20;
constexpr std::chrono::milliseconds kSlicePause{1000 / kSlicesPerSecond};
constexpr std::chrono::milliseconds kTrickleGap{50};

/// Once stalled, the provider is asked again and again for more, until the client or the server goes away.
void SendHalf(httplib::Response& response, std::string body, bool thenStall) {
    // At least one byte is announced, because an empty body with a length of 0 would be a complete
    // answer and the fault would not show. A body of 11 bytes announces 11 and sends 5.
    const size_t announced = std::max<size_t>(body.size(), 1);
    body.resize(body.size() / 2);
    response.set_content_provider(announced, kContentType, [=](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset < body.size()) return sink.write(body.data() + offset, body.size() - offset);
        // Returning false makes the library drop the connection short of the announced length.
        if (!thenStall) return false;
        // Without the sleep this would spin, since a call that writes nothing leaves the offset as
        // it was and is repeated at once.
        std::this_thread::sleep_for(kStallPoll);
        return sink.is_writable();
    });
}

/// A slice a twentieth of a second's worth, then a pause; the first slice goes at once.
void SendSlowly(httplib::Response& response, std::string body, size_t bytesPerSecond) {
    // At 102400 bytes a second a slice is 5120 bytes. A rate below 20 would divide to 0 and the
    // offset would not advance, hence the minimum of 1.
    const size_t slice = std::max<size_t>(bytesPerSecond / kSlicesPerSecond, 1);
    response.set_content_provider(body.size(), kContentType, [=](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) std::this_thread::sleep_for(kSlicePause);
        return sink.write(body.data() + offset, std::min(slice, body.size() - offset));
    });
}

void SendTrickle(httplib::Response& response, std::string body) {
    response.set_content_provider(body.size(), kContentType, [=](size_t offset, size_t, httplib::DataSink& sink) {
        // Pauses before the first byte too, so 100 bytes take about 5 seconds.
        std::this_thread::sleep_for(kTrickleGap);
        return sink.write(body.data() + offset, 1);
    });
}

// The order of the cases matters: a server error wins even over a missing body, and a missing body
// gives 404 whatever other fault is set. The speed limit applies to plain and corrupted bodies,
// not to the truncated, stalled or trickled ones.
void Send(httplib::Response& response, std::optional<std::string> body, std::optional<Fault> fault,
          size_t bytesPerSecond) {
    if (fault == Fault::ServerError) {
        response.status = 500;
    } else if (!body || fault == Fault::NotFound) {
        response.status = 404;
    } else if (fault == Fault::Truncate || fault == Fault::Stall) {
        SendHalf(response, std::move(*body), fault == Fault::Stall);
    } else if (fault == Fault::Trickle && !body->empty()) {
        SendTrickle(response, std::move(*body));
    } else {
        // Flips the lowest bit of the middle byte, so the length stays right and only a look at
        // the content can tell. An empty body has no byte to flip and goes out as it is.
        if (fault == Fault::Corrupt && !body->empty()) (*body)[body->size() / 2] ^= 1;
        if (bytesPerSecond > 0 && !body->empty()) return SendSlowly(response, std::move(*body), bytesPerSecond);
        response.set_content(*body, kContentType);
    }
}

}  // namespace

WebServer::WebServer(int port, std::filesystem::path folder)
    : folder_(std::move(folder)), server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    // One request per connection, so that an idle client does not keep a worker.
    server_->set_keep_alive_max_count(1);
    // Sends small slices at once instead of letting the system gather them, which would blur the
    // pacing.
    server_->set_tcp_nodelay(true);
    // The library's default would let two servers share one port.
    server_->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Takes requests ahead of the library's own routing, so no routes are registered.
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        Answer(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });

    // Both ways of binding report failure as -1 here. The throw below comes before the thread
    // starts, as the destructor does not run for a constructor that throws and nothing would join
    // the thread.
    port_ = port == 0 ? server_->bind_to_any_port(kLoopback) : server_->bind_to_port(kLoopback, port) ? port : -1;
    if (port_ < 0) {
        throw std::runtime_error(fmt::format(
            "The web server cannot listen on port {}; give it another with --web-port, or 0 for a free one, and the "
            "client the same with --web http://127.0.0.1:PORT/",
            port));
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before the server was running would be lost.
    while (!server_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
    // Stopping makes the listening call return; joining first would wait forever. The join also
    // ends the handler's use of the members before they are destroyed.
    server_->stop();
    thread_.join();
}

std::string WebServer::url() const {
    return fmt::format("http://{}:{}/", kLoopback, port_);
}

void WebServer::Put(const std::string& path, std::string body) {
    const std::lock_guard lock(mutex_);
    bodies_[path] = std::move(body);
}

void WebServer::Redirect(const std::string& path, std::string location) {
    const std::lock_guard lock(mutex_);
    redirects_[path] = std::move(location);
}

// A download already under way keeps the rate it started with.
void WebServer::SetRate(size_t bytesPerSecond) {
    const std::lock_guard lock(mutex_);
    bytesPerSecond_ = bytesPerSecond;
}

void WebServer::AddFault(std::string pathPart, Fault fault, int times) {
    const std::lock_guard lock(mutex_);
    faults_.push_back({std::move(pathPart), fault, times});
}

void WebServer::ClearFaults() {
    const std::lock_guard lock(mutex_);
    faults_.clear();
}

std::vector<std::string> WebServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void WebServer::ClearRequests() {
    const std::lock_guard lock(mutex_);
    requests_.clear();
}

void WebServer::Answer(const httplib::Request& request, httplib::Response& response) {
    // Drops the leading slash to match the keys of Put and Redirect. The log below takes the
    // target instead, which still has its query.
    const std::string path = request.path.empty() ? "" : request.path.substr(1);
    const std::lock_guard lock(mutex_);
    requests_.push_back(request.target);
    // A redirect wins over a body and returns before a fault is looked up, so it uses up none of a
    // rule's count.
    if (const auto redirect = redirects_.find(path); redirect != redirects_.end()) {
        response.set_redirect(redirect->second);
        return;
    }
    Send(response, FindBody(path), TakeFault(path), bytesPerSecond_);
}

std::optional<std::string> WebServer::FindBody(const std::string& path) const {
    if (const auto given = bodies_.find(path); given != bodies_.end()) return given->second;
    // The check must come before the join: joining an absolute path would replace the folder, and
    // ".." could climb out of it.
    if (folder_.empty() || !platform::IsContainedPath(path)) return std::nullopt;
    return platform::TryReadWholeFile(folder_ / path);
}

// The first rule that matches and has a count left wins, in the order they were added. With a
// Stall for 1 time and then a NotFound for always on the same path, the first request stalls and
// later ones get 404. The count drops even when the file is missing. Spent rules stay in the list
// at 0 until the faults are cleared.
std::optional<Fault> WebServer::TakeFault(const std::string& path) {
    for (FaultRule& rule : faults_) {
        if (rule.times == 0 || path.find(rule.pathPart) == std::string::npos) continue;
        if (rule.times != kAlways) --rule.times;
        return rule.fault;
    }
    return std::nullopt;
}

}  // namespace vuror::devserver
