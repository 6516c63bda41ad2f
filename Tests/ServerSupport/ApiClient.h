#pragma once

#include "Scripts/Rules/DataFile.h"

#include <memory>
#include <string>

struct bio_st;

namespace pw::server {

using rules::Json;

struct ApiReply {
    /// The HTTP status, or 0 when no reply came.
    int Status = 0;
    Json Body = Json::object();
    std::string SessionToken;

    /// 0 for a success.
    int Reason() const;
};

/// A blocking client that speaks the protocol as plainly as it can, and will send anything.
class ApiClient {
public:
    /// An https URL is verified against `trustedCertificate`.
    explicit ApiClient(std::string url, std::filesystem::path trustedCertificate = {});

    /// Sent with every call. A successful sign-in replaces it.
    std::string Token;
    std::string AccountId;
    /// This device's anonymous secret.
    std::string Secret;
    /// The loopback address that it calls from, such as "127.0.0.2", to stand for another household. Plain HTTP only.
    std::string SourceAddress;

    ApiReply Send(std::string_view bytes);
    ApiReply Post(std::string_view operation, std::string_view body);
    ApiReply Try(std::string_view operation, const Json& request = Json::object());

    /// These throw for a failure. `Call` returns "data", and `Run` the script's "response".
    Json Call(std::string_view operation, const Json& request = Json::object());
    Json Run(std::string_view script, const Json& data = Json::object());
    /// Anonymously, creating the account if need be. Returns the account.
    Json SignIn(const Json& offlineDetails = nullptr);

    /// Returns the new item's id.
    std::string Buy(std::string_view definitionId);
    /// Of all pages.
    Json Items();
    /// Without the empty slots.
    Json Birds();

private:
    void Connect();
    void ConnectFrom(const std::string& address);
    ApiReply Receive();

    std::string _url;
    std::filesystem::path _trustedCertificate;
    std::unique_ptr<bio_st, void (*)(bio_st*)> _stream;
};

} // namespace pw::server
