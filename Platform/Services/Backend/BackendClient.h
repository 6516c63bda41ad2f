#pragma once

#include "Platform/Core/Json.h"
#include "Platform/Scene/Component.h"
#include "Platform/Services/Backend/AuthenticationType.h"

#include <deque>

class QNetworkAccessManager;
class QNetworkReply;

namespace pw {

/// How a call ended. See docs/protocol.md.
struct BackendReply {
    static constexpr int Ok = 200;

    int Status = 0;
    /// 0 for a success.
    int ReasonCode = 0;
    /// Always a JSON object: "status" and "data", or "status", "reason_code" and "status_message".
    std::string Text;

    bool IsSuccess() const { return Status == Ok; }
};

/// Talks to `pellowick-server`, and remembers for each server which account this device uses.
///
/// Calls are sent one at a time, so each sees what those before it did. Their tasks never fail: a refusal and a server
/// that cannot be reached both come as a reply.
class BackendClient : public Component {
    Q_OBJECT

public:
    /// Where `./play` starts a server.
    static constexpr const char* DefaultServer = "http://127.0.0.1:8430";

    struct SignIn {
        AuthenticationType Type = AuthenticationType::Anonymous;
        AuthenticationIds Ids;
        bool ForceCreate = false;
        /// Lets the credentials lead to another account than the stored one, which is given up only on success.
        bool AllowProfileSwitch = false;
        Json ExtraJson = Json::object();
    };

    /// Every failed call, before its caller hears of it.
    Event<const BackendReply&> GlobalErrorEvent;

    /// Logs each operation's name and outcome, and never what it carried.
    bool IsLoggingEnabled = false;

    /// Needs no network. An empty address is the default one.
    void Init(const std::string& server, std::string appVersion);

    /// The name or address in the server's URL.
    std::string ServerHost() const;
    /// Whether it holds a session that the server has not refused.
    bool Authenticated() const { return !_sessionToken.empty(); }
    /// Never to be logged or stored.
    const std::string& SessionToken() const { return _sessionToken; }
    /// False only when the device knows that it has no way to the server.
    bool IsNetworkReachable() const;

    /// Empty until this device has signed in to this server.
    std::string GetStoredProfileId() const;
    /// The next anonymous sign-in makes a new account.
    void ResetStoredIds();

    Task<BackendReply> Authenticate(SignIn signIn);
    Task<BackendReply> Logout(bool forgetUser);
    /// On success the session and the stored ids are gone too.
    Task<BackendReply> DeleteUser();

    /// Any operation that needs a session. Without one it is refused without being sent.
    Task<BackendReply> Call(std::string operation, const Json& request = Json::object());
    Task<BackendReply> RunScript(const std::string& scriptName, const Json& scriptData = Json::object());

protected:
    void OnDestroyed() override;

private:
    struct Request;

    std::string StoreKey(std::string_view name) const;
    std::string AnonymousSecret();
    void RememberAccount(const std::string& profileId, const std::string& anonymousSecret);

    Task<BackendReply> Enqueue(std::string operation, const Json& request, bool isSignIn);
    Task<> SendQueuedRequests();
    Task<BackendReply> Send(std::shared_ptr<const Request> request);
    BackendReply Receive(QNetworkReply& reply);
    void Deliver(const Request& request, const BackendReply& reply);

    std::string _server;
    std::string _appVersion;
    std::string _sessionToken;
    QNetworkAccessManager* _network = nullptr;
    std::deque<std::shared_ptr<Request>> _queue;
    bool _isSending = false;
};

} // namespace pw
