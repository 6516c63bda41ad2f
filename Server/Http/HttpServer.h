#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pw::server {

struct HttpRequest {
    std::string Method;
    std::string Target;
    std::string Authorization;
    std::string Body;
    /// The peer's IP address.
    std::string Address;
};

/// The body is JSON.
struct HttpResponse {
    int Status = 200;
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
};

class IHttpHandler {
public:
    /// To be called once, from any thread.
    using Respond = std::function<void(HttpResponse)>;
    enum class Fault { Malformed, TooLarge };

    /// Runs on a network thread, so it must not block.
    virtual void Handle(HttpRequest request, Respond respond) = 0;
    /// The last words to a peer whose request cannot be read.
    virtual HttpResponse Reject(Fault fault) = 0;

protected:
    ~IHttpHandler() = default;
};

struct HttpOptions {
    std::string Address = "127.0.0.1";
    /// 0 takes any free port.
    std::uint16_t Port = 8430;
    /// PEM files. Without them the server speaks plain HTTP.
    std::string CertificateFile;
    std::string KeyFile;
    /// For a handshake, for a whole request to arrive and for its reply to leave. Idle connections end after it too.
    std::chrono::seconds Timeout{30};
    int MostConnectionsPerAddress = 256;
};

/// HTTP/1.1, with or without TLS.
class HttpServer {
public:
    /// Binds the port, or throws.
    explicit HttpServer(const HttpOptions& options);
    ~HttpServer();

    std::string Url() const;
    bool IsOnLoopback() const;

    /// Serves on threads of its own until `Stop`.
    void Start(IHttpHandler& handler);
    /// The handler is not called again. Replies that it still owes may be given, and are dropped.
    void Stop();

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace pw::server
