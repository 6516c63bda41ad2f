/*
 * Writes HTTP/1.1 requests by hand to an OpenSSL stream and parses the replies. Call and the
 * helpers built on it add a request id and throw on failure, Try adopts a new session token, Post
 * frames the request, and Send writes it and waits in Receive for the answer. The stream is opened
 * by the first Send and reused until an error or a "Connection: close" drops it, after which the
 * next Send opens another. A lost connection gives a reply with status 0.
 */
#include "Tests/ServerSupport/ApiClient.h"

#include "Scripts/Rules/ReasonCode.h"
#include "Server/Common/Secrets.h"

#include <fmt/format.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>

namespace pw::server {
namespace {

// The name must match in case, and the line break before it keeps it from matching inside another
// header's name. A header that is absent gives an empty string.
std::string HeaderValue(std::string_view head, std::string_view name) {
    const size_t at = head.find(fmt::format("\r\n{}: ", name));
    if (at == head.npos)
        return {};
    // Skips the line break, the name and the colon with its space: for "Connection", 10 + 4 = 14
    // characters. The last header has no line break after it in `head`, and its value then runs to
    // the end.
    head.remove_prefix(at + name.size() + 4);
    return std::string(head.substr(0, head.find('\r')));
}

} // namespace

int ApiReply::Reason() const {
    return Status == 0 ? rules::ReasonCode::Unreachable : Body.value("reason_code", 0);
}

ApiClient::ApiClient(std::string url, std::filesystem::path trustedCertificate)
    : _url(std::move(url)), _trustedCertificate(std::move(trustedCertificate)), _stream(nullptr, BIO_free_all) {
    // Writing to a connection that the server has closed would otherwise end the whole test
    // process. Ignored, the signal becomes a failed write, which Send reports as status 0. This
    // holds for the entire process.
    std::signal(SIGPIPE, SIG_IGN);
    InitializeSecrets();
    Secret = NewToken();
}

ApiReply ApiClient::Send(std::string_view bytes) {
    if (!_stream)
        Connect();
    while (!bytes.empty()) {
        size_t written = 0;
        // The stream from Connect is not connected yet; its first write does that, so a refused
        // connection or a failed TLS handshake also ends up here.
        if (!BIO_write_ex(_stream.get(), bytes.data(), bytes.size(), &written)) {
            _stream.reset();
            return {};
        }
        // A write may take only part of the bytes, so the loop goes on with the rest.
        bytes.remove_prefix(written);
    }
    return Receive();
}

// The body goes out exactly as given, valid JSON or not. Without a token there is no Authorization
// header at all.
ApiReply ApiClient::Post(std::string_view operation, std::string_view body) {
    return Send(fmt::format("POST /v1/{} HTTP/1.1\r\nHost: localhost\r\n{}Content-Length: {}\r\n\r\n{}", operation,
                            Token.empty() ? "" : "Authorization: Bearer " + Token + "\r\n", body.size(), body));
}

ApiReply ApiClient::Try(std::string_view operation, const Json& request) {
    ApiReply reply = Post(operation, request.dump());
    // A reply with a session token must also carry the account under "data"; otherwise `at`
    // throws.
    if (!reply.SessionToken.empty()) {
        Token = reply.SessionToken;
        AccountId = reply.Body.at("data").at("id");
    }
    return reply;
}

Json ApiClient::Call(std::string_view operation, const Json& request) {
    Json identified = request;
    // Each Call gets a new id, replacing one in `request`. To repeat a request under the same id,
    // use Try.
    identified["requestId"] = NewId();
    ApiReply reply = Try(operation, identified);
    if (reply.Status != 200)
        throw std::runtime_error(fmt::format("{} failed with {}: {}", operation, reply.Status, reply.Body.dump()));
    return std::move(reply.Body.at("data"));
}

Json ApiClient::Run(std::string_view script, const Json& data) {
    return Call("script/run", {{"scriptName", script}, {"scriptData", data}}).at("response");
}

Json ApiClient::SignIn(const Json& offlineDetails) {
    Json request{{"secret", Secret}, {"forceCreate", true}};
    // The details travel as JSON text inside the JSON request, not as a nested object.
    if (!offlineDetails.is_null())
        request["extraJson"]["offline_account_details"] = offlineDetails.dump(2);
    return Call("auth/anonymous", request);
}

std::string ApiClient::Buy(std::string_view definitionId) {
    return Call("items/purchase", {{"defId", definitionId}, {"quantity", 1}}).at("items").front().at("itemId");
}

Json ApiClient::Items() {
    Json items = Json::array();
    Json request{{"context", R"({"pagination":{"rowsPerPage":50,"pageNumber":1}})"}, {"includeDef", true}};
    for (;;) {
        const Json page = Call("items/page", request);
        const Json& results = page.at("results");
        items.insert(items.end(), results.at("items").begin(), results.at("items").end());
        if (!results.at("moreAfter"))
            return items;
        // The server's context is handed back unread, with an offset of one page. At 50 rows a
        // page, 120 items take three calls.
        request.update({{"context", page.at("context")}, {"pageOffset", 1}});
    }
}

Json ApiClient::Birds() {
    const Json aviary = Call("entity/singleton", {{"entityType", "aviary"}});
    Json birds = Json::array();
    for (const Json& slot : aviary.at("data").at("slots")) {
        if (!slot.at("bird").is_null())
            birds.push_back(slot.at("bird"));
    }
    return birds;
}

void ApiClient::Connect() {
    if (!SourceAddress.empty())
        return ConnectFrom(SourceAddress);
    if (_url.starts_with("https")) {
        // The context can be freed at the end of this block, because the TLS connection made from
        // it holds its own reference.
        const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
        SSL_CTX_load_verify_file(tls.get(), _trustedCertificate.c_str());
        SSL_CTX_set_verify(tls.get(), SSL_VERIFY_PEER, nullptr);
        _stream.reset(BIO_new_ssl_connect(tls.get()));
    } else {
        _stream.reset(BIO_new(BIO_s_connect()));
    }
    BIO_set_conn_hostname(_stream.get(), _url.substr(_url.find("//") + 2).c_str());
    BIO_set_conn_mode(_stream.get(), BIO_SOCK_NODELAY);
}

// Unlike Connect, this connects at once and throws if it cannot. The source port stays 0, which
// lets the system choose one.
void ApiClient::ConnectFrom(const std::string& address) {
    const std::string hostAndPort = _url.substr(_url.find("//") + 2);
    sockaddr_in from{.sin_family = AF_INET};
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(std::stoi(hostAndPort.substr(hostAndPort.rfind(':') + 1)))};
    if (!_url.starts_with("http:") || inet_pton(AF_INET, address.c_str(), &from.sin_addr) != 1 ||
        inet_pton(AF_INET, hostAndPort.substr(0, hostAndPort.rfind(':')).c_str(), &to.sin_addr) != 1)
        throw std::invalid_argument("Only plain HTTP to an IPv4 address can come from another address");
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The stream owns the socket from here on and closes it, even when the calls below fail.
    _stream.reset(BIO_new_socket(socket, BIO_CLOSE));
    if (bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0)
        throw std::runtime_error(fmt::format("Cannot connect from {} to {}", address, hostAndPort));
}

ApiReply ApiClient::Receive() {
    std::string bytes;
    for (;;) {
        char chunk[16384];
        size_t count = 0;
        // Also the way out when the server closes midway: a partial reply is discarded.
        if (!BIO_read_ex(_stream.get(), chunk, sizeof chunk, &count)) {
            _stream.reset();
            return {};
        }
        bytes.append(chunk, count);

        const size_t headEnd = bytes.find("\r\n\r\n");
        if (headEnd == bytes.npos)
            continue;
        // The views are made anew in every pass, since appending can move the buffer they point
        // into.
        const std::string_view head = std::string_view(bytes).substr(0, headEnd);
        const std::string_view body = std::string_view(bytes).substr(headEnd + 4);
        // A reply needs a Content-Length, as std::stoul throws on an empty value.
        if (body.size() < std::stoul(HeaderValue(head, "Content-Length")))
            continue;
        if (HeaderValue(head, "Connection") == "close")
            _stream.reset();
        // From "HTTP/1.1 200 OK" this takes " 200", and std::stoi skips the space.
        return {std::stoi(bytes.substr(bytes.find(' '), 4)), Json::parse(body), HeaderValue(head, "X-Session-Token")};
    }
}

} // namespace pw::server
