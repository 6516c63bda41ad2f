// The only file that includes Beast, which is slow to compile.
#include "Server/Http/HttpServer.h"

#include "Server/Common/Log.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace pw::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;
using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

/// A sign-in with every hole finished takes about a quarter of this.
constexpr size_t MostBodyBytes = 512 * 1024;
constexpr size_t MostHeaderBytes = 8 * 1024;
constexpr int MostConnections = 8192;
constexpr int NetworkThreads = 3;
constexpr std::chrono::seconds LingerTime{5};
constexpr std::chrono::milliseconds AcceptRetryDelay{100};

class ConnectionCount {
public:
    bool TryAdd(const std::string& address, int mostPerAddress) {
        const std::lock_guard lock(_mutex);
        if (_total >= MostConnections || _byAddress[address] >= mostPerAddress)
            return false;
        ++_byAddress[address];
        ++_total;
        return true;
    }

    void Remove(const std::string& address) {
        const std::lock_guard lock(_mutex);
        if (--_byAddress[address] == 0)
            _byAddress.erase(address);
        --_total;
    }

private:
    std::mutex _mutex;
    std::map<std::string, int> _byAddress;
    int _total = 0;
};

/// What all connections share.
struct Site {
    HttpOptions Options;
    IHttpHandler* Handler = nullptr;
    ConnectionCount Connections;
};

/// One connection, which lives for as long as an operation or an owed reply refers to it.
template <class Stream>
class Peer : public std::enable_shared_from_this<Peer<Stream>> {
public:
    template <class... StreamArguments>
    Peer(Site& site, std::string address, StreamArguments&&... arguments)
        : _site(site), _address(std::move(address)), _stream(std::forward<StreamArguments>(arguments)...) {}
    ~Peer() { _site.Connections.Remove(_address); }

    void Start() {
        asio::dispatch(_stream.get_executor(), [this, self = this->shared_from_this()] { Handshake(); });
    }

private:
    static constexpr bool IsTls = std::is_same_v<Stream, TlsStream>;
    using Step = void (Peer::*)(error_code);

    PlainStream& Tcp() { return beast::get_lowest_layer(_stream); }

    /// One handler type for every step, so that each of Beast's operations is instantiated only once.
    auto Then(Step step) {
        return [self = this->shared_from_this(), step](error_code error, size_t = 0) { ((*self).*step)(error); };
    }

    void Handshake() {
        Tcp().expires_after(_site.Options.Timeout);
        if constexpr (IsTls)
            _stream.async_handshake(asio::ssl::stream_base::server, Then(&Peer::Read));
        else
            Read({});
    }

    void Read(error_code error) {
        if (error)
            return;
        _parser.emplace();
        _parser->body_limit(MostBodyBytes);
        _parser->header_limit(MostHeaderBytes);
        Tcp().expires_after(_site.Options.Timeout);
        http::async_read(_stream, _buffer, *_parser, Then(&Peer::OnRead));
    }

    void OnRead(error_code error) {
        if (error)
            return OnUnreadable(error);

        auto message = _parser->release();
        HttpRequest request{.Method = message.method_string(),
                            .Target = message.target(),
                            .Authorization = message[http::field::authorization],
                            .Body = std::move(message.body()),
                            .Address = _address};
        const bool keepAlive = message.keep_alive() && message.method() != http::verb::head;
        _site.Handler->Handle(std::move(request), [self = this->shared_from_this(), keepAlive](HttpResponse response) {
            asio::post(self->_stream.get_executor(), [self, keepAlive, response = std::move(response)]() mutable {
                self->Write(std::move(response), keepAlive);
            });
        });
    }

    void OnUnreadable(error_code error) {
        const bool isHttpError = error.category() == http::make_error_code(http::error::bad_method).category();
        if (!isHttpError || error == http::error::end_of_stream)
            return;
        const bool isTooLarge = error == http::error::body_limit || error == http::error::header_limit ||
                                error == http::error::buffer_overflow;
        Write(_site.Handler->Reject(isTooLarge ? IHttpHandler::Fault::TooLarge : IHttpHandler::Fault::Malformed),
              false);
    }

    void Write(HttpResponse response, bool keepAlive) {
        _response = {};
        _response.result(static_cast<unsigned>(response.Status));
        _response.set(http::field::content_type, "application/json");
        _response.set(http::field::cache_control, "no-store");
        for (const auto& [name, value] : response.Headers)
            _response.set(name, value);
        _response.keep_alive(keepAlive);
        _response.body() = std::move(response.Body);
        _response.prepare_payload();
        Tcp().expires_after(_site.Options.Timeout);
        http::async_write(_stream, _response, Then(keepAlive ? &Peer::Read : &Peer::Close));
    }

    /// Closing with input unread resets the connection, and the peer would lose the reply that tells it why.
    void Close(error_code error) {
        if (error)
            return;
        Tcp().expires_after(LingerTime);
        Tcp().socket().shutdown(tcp::socket::shutdown_send, error);
        Discard(error);
    }

    void Discard(error_code error) {
        _buffer.clear();
        if (!error)
            Tcp().async_read_some(_buffer.prepare(MostHeaderBytes), Then(&Peer::Discard));
    }

    Site& _site;
    const std::string _address;
    Stream _stream;
    beast::flat_buffer _buffer{MostBodyBytes};
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
};

std::optional<asio::ssl::context> LoadTls(const HttpOptions& options) try {
    if (options.CertificateFile.empty())
        return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.use_certificate_chain_file(options.CertificateFile);
    tls.use_private_key_file(options.KeyFile, asio::ssl::context::pem);
    if (SSL_CTX_check_private_key(tls.native_handle()) != 1)
        throw std::runtime_error("The key does not belong to the certificate");
    return tls;
} catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("Cannot use the certificate '{}' with the key '{}': {}",
                                         options.CertificateFile, options.KeyFile, error.code().message()));
}

} // namespace

class HttpServer::Listener {
public:
    explicit Listener(const HttpOptions& options) : _site{options}, _tls(LoadTls(options)) {
        try {
            _acceptor = tcp::acceptor(_contexts[0], {asio::ip::make_address(options.Address), options.Port});
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error(
                fmt::format("Cannot listen on {} port {}: {}", options.Address, options.Port, error.code().message()));
        }
        Endpoint = _acceptor.local_endpoint();
    }
    ~Listener() { Stop(); }

    bool IsTls() const { return _tls.has_value(); }

    void Start(IHttpHandler& handler) {
        _site.Handler = &handler;
        Accept();
        for (asio::io_context& context : _contexts)
            _threads.emplace_back([&context] {
                // Until `Stop`: a context with no connection yet would return at once.
                const auto idle = asio::make_work_guard(context);
                context.run();
            });
    }

    void Stop() {
        for (asio::io_context& context : _contexts)
            context.stop();
        _threads.clear();
        EndWaitingAccept();
    }

    tcp::endpoint Endpoint;

private:
    /// The waiting accept holds a socket of another context, and contexts are destroyed last to first: it must end
    /// while they are all still there.
    void EndWaitingAccept() {
        _isStopping = true;
        // Closing fails only for an acceptor that is closed already.
        error_code ignored;
        _acceptor.close(ignored); // NOLINT(bugprone-unused-return-value)
        _retry.cancel();
        _contexts[0].restart();
        _contexts[0].poll();
    }

    void Accept() {
        asio::io_context& next = _contexts[_nextContext++ % _contexts.size()];
        _acceptor.async_accept(next, [this](error_code error, tcp::socket socket) {
            if (_isStopping)
                return;
            if (!error) {
                Admit(std::move(socket));
                return Accept();
            }
            // Most likely out of file descriptors, and trying again at once would spin.
            Log("Cannot accept a connection: {}", error.message());
            _retry.expires_after(AcceptRetryDelay);
            _retry.async_wait([this](error_code) {
                if (!_isStopping)
                    Accept();
            });
        });
    }

    void Admit(tcp::socket socket) {
        error_code error;
        const std::string address = socket.remote_endpoint(error).address().to_string();
        if (error || !_site.Connections.TryAdd(address, _site.Options.MostConnectionsPerAddress))
            return;
        // Only a hint: a socket that refuses it still works, so the error is not looked at.
        socket.set_option(tcp::no_delay(true), error); // NOLINT(bugprone-unused-return-value)
        if (_tls)
            std::make_shared<Peer<TlsStream>>(_site, address, std::move(socket), *_tls)->Start();
        else
            std::make_shared<Peer<PlainStream>>(_site, address, std::move(socket))->Start();
    }

    // The contexts own the last references to the peers, which use the two members before them.
    Site _site;
    std::optional<asio::ssl::context> _tls;
    // A context for each thread, and a connection stays on one. Threads that shared a context would all wait on the
    // lock of its one list of timers, which every read and write of every connection sets and cancels.
    std::array<asio::io_context, NetworkThreads> _contexts{asio::io_context(1), asio::io_context(1),
                                                           asio::io_context(1)};
    size_t _nextContext = 0;
    bool _isStopping = false;
    tcp::acceptor _acceptor{_contexts[0]};
    asio::steady_timer _retry{_contexts[0]};
    std::vector<std::jthread> _threads;
};

HttpServer::HttpServer(const HttpOptions& options) : _listener(std::make_unique<Listener>(options)) {}

HttpServer::~HttpServer() = default;

std::string HttpServer::Url() const {
    const asio::ip::address address = _listener->Endpoint.address();
    return fmt::format("{}://{}:{}", _listener->IsTls() ? "https" : "http",
                       address.is_v6() ? "[" + address.to_string() + "]" : address.to_string(),
                       _listener->Endpoint.port());
}

bool HttpServer::IsOnLoopback() const {
    return _listener->Endpoint.address().is_loopback();
}

void HttpServer::Start(IHttpHandler& handler) {
    _listener->Start(handler);
}

void HttpServer::Stop() {
    _listener->Stop();
}

} // namespace pw::server
