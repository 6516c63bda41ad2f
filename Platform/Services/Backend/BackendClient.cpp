/*
 * Queues backend calls and posts them over HTTP one after another, turning each outcome, even a
 * lost connection, into a reply. `Authenticate` and `Call` build a JSON body and `Enqueue` it; a
 * single `SendQueuedRequests` loop passes the front request to `Send`, which reads the answer
 * through `Receive`, and `Deliver` then resolves the waiting task. The session token comes from
 * response headers and goes out with later calls, while the profile id and anonymous secret are
 * kept in `Credentials`. `Init` has to come first, since the URLs and the credential keys are both
 * built from `_server`.
 */
#include "Platform/Services/Backend/BackendClient.h"

#include "Platform/Core/KeyValueStore.h"
#include "Platform/Core/PendingReply.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QUdpSocket>
#include <QUuid>

namespace pw {

namespace {

constexpr int TimeoutMilliseconds = 15'000;
constexpr int SessionExpired = 40303;
constexpr int NoSession = 40356;
constexpr int Unreachable = 90001;

constexpr std::string_view ProfileIdName = "profile_id";
constexpr std::string_view SecretName = "anonymous_secret";

// Has the same shape as a refusal from the server, so callers can parse `Text` without caring that
// the failure arose here.
BackendReply MadeUpFailure(int status, int reasonCode, const char* message) {
    const Json text{{"status", status}, {"reason_code", reasonCode}, {"status_message", message}};
    return {status, reasonCode, DumpJson(text)};
}

/// None for what is not the backend's: a proxy's error page, a hotel's sign-in form.
std::optional<BackendReply> ReadEnvelope(std::string text) {
    try {
        const Json envelope = ParseJson(text);
        const int status = envelope.at("status");
        if (status != BackendReply::Ok)
            return BackendReply{status, envelope.at("reason_code"), std::move(text)};
        // A 200 counts only with an object under "data", which lets `Authenticate` read the id
        // from it without checking again.
        if (envelope.at("data").is_object())
            return BackendReply{status, 0, std::move(text)};
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string NewSecret() {
    std::array<quint32, 8> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    // Each word is padded to eight hex digits, so 42 becomes "0000002a" and the secret always has
    // 64 characters.
    return fmt::format("{0:08x}", fmt::join(words, ""));
}

std::string SignInOperation(AuthenticationType type) {
    return "auth/" + QString::fromStdString(ToString(type)).toLower().toStdString();
}

/// Asks the system for a route, as a datagram socket's connect does. Nothing is sent.
bool HasRouteTo(const QHostAddress& address) {
    constexpr quint16 DiscardPort = 9;
    QUdpSocket probe;
    probe.connectToHost(address, DiscardPort);
    // A datagram socket has no handshake to wait for, hence the timeout of zero.
    return probe.waitForConnected(0);
}

/// Some interface besides loopback is up and has an address.
bool HasAnyNetwork() {
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    return std::ranges::any_of(interfaces, [](const QNetworkInterface& network) {
        const QNetworkInterface::InterfaceFlags flags = network.flags();
        return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
               !flags.testFlag(QNetworkInterface::IsLoopBack) && !network.addressEntries().isEmpty();
    });
}

} // namespace

// One queued call. It is shared so that it outlives its place in the queue until its outcome has
// been delivered.
struct BackendClient::Request {
    std::string Operation;
    std::string Body;
    bool IsSignIn = false;
    TaskSource<BackendReply> Outcome;
    PendingReply Pending;
};

void BackendClient::Init(const std::string& server, std::string appVersion) {
    _server = server.empty() ? DefaultServer : server;
    // `Send` appends "/v1/", and the address is part of each credential key: with and without a
    // trailing slash it must name the same stored account.
    while (_server.ends_with('/'))
        _server.pop_back();
    _appVersion = std::move(appVersion);
}

void BackendClient::OnDestroyed() {
    _queue.clear();
}

std::string BackendClient::ServerHost() const {
    return QUrl(QString::fromStdString(_server)).host().toStdString();
}

bool BackendClient::IsNetworkReachable() const {
    const QString host = QUrl(QString::fromStdString(_server)).host();
    // Stays null when the host is a name instead of a literal address, which decides the test on
    // the last line.
    const QHostAddress address(host);
    if (host == "localhost" || address.isLoopback())
        return true;
    // An unknown reachability still counts as reachable; only a definite `Disconnected` gives
    // false.
    if (QNetworkInformation::loadDefaultBackend())
        return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
    // Without a service that watches the network, the machine's own routes tell: a name is taken to be reachable
    // through any network at all, also one without a way to the internet.
    return address.isNull() ? HasAnyNetwork() : HasRouteTo(address);
}

std::string BackendClient::StoreKey(std::string_view name) const {
    return fmt::format("backend {0} {1}", _server, name);
}

std::string BackendClient::GetStoredProfileId() const {
    return Credentials::Get(StoreKey(ProfileIdName));
}

void BackendClient::ResetStoredIds() {
    Credentials::Delete(StoreKey(ProfileIdName));
    Credentials::Delete(StoreKey(SecretName));
}

// Saved before its first use: were the reply lost, the account that it made could still be reached.
std::string BackendClient::AnonymousSecret() {
    const std::string key = StoreKey(SecretName);
    std::string secret = Credentials::Get(key);
    if (secret.empty()) {
        secret = NewSecret();
        Credentials::Set(key, secret);
    }
    return secret;
}

// An empty `anonymousSecret` means that another kind of sign-in succeeded. The stored secret is
// then dropped only if the profile changed, as it belongs to the former account. That comparison
// reads the old id, so the new one must be written last.
void BackendClient::RememberAccount(const std::string& profileId, const std::string& anonymousSecret) {
    if (!anonymousSecret.empty())
        Credentials::Set(StoreKey(SecretName), anonymousSecret);
    else if (profileId != GetStoredProfileId())
        Credentials::Delete(StoreKey(SecretName));
    Credentials::Set(StoreKey(ProfileIdName), profileId);
}

Task<BackendReply> BackendClient::Authenticate(SignIn signIn) {
    Json request{{"forceCreate", signIn.ForceCreate}, {"appVersion", _appVersion}, {"extraJson", signIn.ExtraJson}};
    if (!signIn.AllowProfileSwitch)
        request["profileId"] = GetStoredProfileId();

    // Stays empty for other sign-in types, which is how `RememberAccount` tells them apart. With a
    // profile switch allowed, the new secret is not stored until the server accepts it, so a
    // failure leaves the present account's secret untouched.
    std::string secret;
    if (signIn.Type == AuthenticationType::Anonymous) {
        secret = signIn.AllowProfileSwitch ? NewSecret() : AnonymousSecret();
        request["secret"] = secret;
    } else {
        request["externalId"] = signIn.Ids.ExternalId;
        request["authenticationToken"] = signIn.Ids.AuthenticationToken;
    }

    // Goes past `Call`, so it is marked as a sign-in and may be sent without a session.
    const auto call = Enqueue(SignInOperation(signIn.Type), request, true);
    const BackendReply reply = co_await call;
    if (reply.IsSuccess())
        RememberAccount(ParseJson(reply.Text).at("data").at("id"), secret);
    co_return reply;
}

Task<BackendReply> BackendClient::Logout(bool forgetUser) {
    const auto call = Call("auth/logout");
    const BackendReply reply = co_await call;
    // A logout that failed keeps the session. Without `forgetUser` the stored ids stay, and the
    // next sign-in can return to the same account.
    if (reply.IsSuccess()) {
        _sessionToken.clear();
        if (forgetUser)
            ResetStoredIds();
    }
    co_return reply;
}

Task<BackendReply> BackendClient::DeleteUser() {
    const auto call = Call("player/delete");
    const BackendReply reply = co_await call;
    if (reply.IsSuccess()) {
        _sessionToken.clear();
        ResetStoredIds();
    }
    co_return reply;
}

Task<BackendReply> BackendClient::Call(std::string operation, const Json& request) {
    // Qt sends a request again when its connection drops before any reply. The id lets the server tell.
    Json identified = request;
    identified["requestId"] = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    return Enqueue(std::move(operation), identified, false);
}

Task<BackendReply> BackendClient::RunScript(const std::string& scriptName, const Json& scriptData) {
    return Call("script/run", {{"scriptName", scriptName}, {"scriptData", scriptData}});
}

Task<BackendReply> BackendClient::Enqueue(std::string operation, const Json& request, bool isSignIn) {
    _queue.push_back(std::make_shared<Request>(Request{std::move(operation), DumpJson(request), isSignIn}));
    // Taken before sending starts, so it does not depend on this request still being the last in
    // the queue afterwards.
    const Task<BackendReply> outcome = _queue.back()->Outcome.GetTask();
    // Only one loop may run. A call made while it is busy, for instance by a listener in
    // `Deliver`, is just appended and the loop reaches it later.
    if (!_isSending)
        SendQueuedRequests();
    return outcome;
}

Task<> BackendClient::SendQueuedRequests() {
    _isSending = true;
    while (!_queue.empty()) {
        const std::shared_ptr<Request> request = _queue.front();
        const auto sending = Send(request);
        const BackendReply reply = co_await sending;

        // Those behind it would each wait out the same silence.
        const auto end = reply.ReasonCode == Unreachable ? _queue.end() : _queue.begin() + 1;
        // Copied out and erased before delivery, because whoever hears of a reply may enqueue
        // another call, which would invalidate iterators into the deque.
        const std::vector answered(_queue.begin(), end);
        _queue.erase(_queue.begin(), end);
        for (const auto& each : answered)
            Deliver(*each, reply);
    }
    _isSending = false;
}

Task<BackendReply> BackendClient::Send(std::shared_ptr<const Request> request) {
    // Checked when the request's turn comes, not when it was queued, so a call placed right behind
    // a sign-in can use the session that it opens.
    if (!request->IsSignIn && !Authenticated()) {
        // Without this wait the refusal could be delivered while the caller is still inside
        // `Enqueue`, before it holds the task.
        co_await NextFrame();
        co_return MadeUpFailure(403, NoSession, "You are not signed in.");
    }

    QNetworkRequest http(QUrl(QString::fromStdString(_server + "/v1/" + request->Operation)));
    http.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // After 15 seconds without any transfer Qt aborts the request; it still finishes, and
    // `Receive` then finds no envelope.
    http.setTransferTimeout(TimeoutMilliseconds);
    // A redirect would carry passwords and the token to another host.
    http.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!request->IsSignIn)
        http.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + _sessionToken));

    if (!_network)
        _network = new QNetworkAccessManager(this);
    QNetworkReply* reply = _network->post(http, QByteArray::fromStdString(request->Body));
    const TaskSource<> finished;
    connect(reply, &QNetworkReply::finished, this, [finished] { finished.SetResult(); });
    co_await finished.GetTask();
    // Deletion waits for the event loop, so `Receive` can still read the reply below.
    reply->deleteLater();
    co_return Receive(*reply);
}

BackendReply BackendClient::Receive(QNetworkReply& reply) {
    // The envelope decides, not Qt's error: an HTTP error status with a proper envelope is an
    // ordinary refusal. A closed reply gives empty text, which is no envelope.
    const auto envelope = ReadEnvelope(reply.isOpen() ? reply.readAll().toStdString() : "");
    if (!envelope) {
        Log::Warning("The backend at {0} gave no answer: {1}", _server,
                     reply.error() ? reply.errorString().toStdString() : "something else replied");
        return MadeUpFailure(900, Unreachable, "The server could not be reached.");
    }
    // Any answer may bring a new token, a failed one too. The expiry check comes after it, so an
    // expired session ends up cleared, and ordinary calls are then refused in `Send` until the
    // next sign-in.
    if (const QByteArray token = reply.rawHeader("X-Session-Token"); !token.isEmpty())
        _sessionToken = token.toStdString();
    if (envelope->ReasonCode == SessionExpired)
        _sessionToken.clear();
    return *envelope;
}

void BackendClient::Deliver(const Request& request, const BackendReply& reply) {
    if (IsLoggingEnabled)
        Log::Info("Backend {0}: status {1}, reason {2}", request.Operation, reply.Status, reply.ReasonCode);
    // Listeners run before the result is set. An exception that escaped here would leave the
    // caller waiting and end the send loop with `_isSending` still true.
    if (!reply.IsSuccess())
        LogExceptions([&] { GlobalErrorEvent.Raise(reply); });
    request.Outcome.SetResult(reply);
}

} // namespace pw

#include "moc_BackendClient.cpp"
