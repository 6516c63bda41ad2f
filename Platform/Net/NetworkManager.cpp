/*
 * Drives one session at a time through the engine's frames. BeginFrame receives messages, advances
 * the clock and raises the due ticks; EndFrame flushes what was sent or completes a requested
 * shutdown. A start must pass PrepareToStart, which clears away the previous session, before a
 * server or guest session is put in _session. A finished session leaves its transport in
 * _closingTransport, which later frames drain until its connections are gone or a deadline passes.
 */
#include "Platform/Net/NetworkManager.h"

#include "Platform/Core/Application.h"
#include "Platform/Net/Session/GuestSession.h"
#include "Platform/Net/Session/ServerSession.h"

namespace pw {

PW_QML_TYPE(NetworkManager)

namespace {

/// How long a closed session's last messages are resent to a peer that does not answer.
constexpr double FarewellSeconds = 5;

// In order of creation, so the front is the oldest; when it is destroyed, the next one becomes the
// singleton.
std::vector<NetworkManager*> s_managers;

} // namespace

NetworkManager* NetworkManager::Singleton() {
    return s_managers.empty() ? nullptr : s_managers.front();
}

void NetworkManager::OnCreated() {
    s_managers.push_back(this);
    Object().KeepAcrossScenes();
    Application::FrameStarted.Subscribe(this, &NetworkManager::BeginFrame);
    Application::FrameEnded.Subscribe(this, &NetworkManager::EndFrame);
}

// The despawn hooks run while everything that they use still exists.
void NetworkManager::OnAppQuit() {
    FinishShutdown();
}

void NetworkManager::OnDestroyed() {
    FinishShutdown();
    // Closes at once instead of waiting for the deadline. The manager leaves the list last, so
    // Singleton() can still find it during the shutdown.
    CloseClosingTransport();
    std::erase(s_managers, this);
}

QStringList NetworkManager::NetworkTemplateNames() const {
    return {NetworkTemplates.begin(), NetworkTemplates.end()};
}

void NetworkManager::SetNetworkTemplateNames(const QStringList& names) {
    NetworkTemplates = std::vector<Template>(names.begin(), names.end());
}

bool NetworkManager::StartHost() {
    return StartListening(true);
}

bool NetworkManager::StartServer() {
    return StartListening(false);
}

bool NetworkManager::StartListening(bool isHost) {
    if (!PrepareToStart() || (_transport && !_transport->Listen()))
        return false;

    const auto server = std::make_shared<ServerSession>(*this, _transport, isHost);
    // Set before Start, so that Server() and IsServer() already work for whatever Start calls.
    _session = server;
    bool isStarted = false;
    // The flag stays false whether Start returns false or throws, and both end in the same
    // teardown.
    LogExceptions([&] { isStarted = server->Start(); });
    if (!isStarted)
        FinishShutdown();
    return isStarted;
}

// True means only that connecting has begun; approval comes later.
bool NetworkManager::StartClient() {
    if (!PrepareToStart())
        return false;
    if (!_transport) {
        Log::Error("A guest cannot start without a transport.");
        return false;
    }
    if (!_transport->Connect())
        return false;
    _session = std::make_shared<GuestSession>(*this, _transport);
    return true;
}

bool NetworkManager::PrepareToStart() {
    // A shutdown asked for earlier in this frame is completed now instead of in EndFrame, so a
    // game can stop and start again in one callback.
    if (ShutdownInProgress())
        FinishShutdown();
    if (_session) {
        Log::Error("The network manager is already running.");
        return false;
    }
    if (TickRate <= 0) {
        Log::Error("A tick rate of {0} is impossible.", TickRate);
        return false;
    }

    // The new session may need the old one's port.
    CloseClosingTransport();
    _disconnectReason.clear();
    _time.StartAsServer();
    _lastTick = 0;
    return true;
}

// Only asks the session to stop. EndFrame completes the shutdown, so a callback does not lose the
// session it is running in.
void NetworkManager::Shutdown() {
    if (_session)
        _session->Stop();
}

void NetworkManager::FinishShutdown() {
    const auto session = _session;
    if (!session)
        return;
    // _session is still set here, so lookups such as FindSpawned keep working for whatever End
    // calls.
    session->End();
    _session.reset();
    // Taken from the session because SetTransport may have replaced _transport since the start.
    _closingTransport = session->GetTransport();
    _closingDeadline = RealTimeProvider::Current().RealTimeSinceStartup() + FarewellSeconds;
    DrainClosingTransport();
}

void NetworkManager::DrainClosingTransport() {
    if (!_closingTransport)
        return;
    // A peer that connects now is turned away; other events are dropped, as no session is left to
    // take them.
    if (const auto event = _closingTransport->Poll(); event && event->Type == TransportEventType::Connect)
        _closingTransport->Disconnect(event->Peer);
    if (!_closingTransport->HasConnections() || RealTimeProvider::Current().RealTimeSinceStartup() > _closingDeadline)
        CloseClosingTransport();
}

void NetworkManager::CloseClosingTransport() {
    // The field is emptied before closing, so a repeated call does nothing.
    if (const auto transport = std::exchange(_closingTransport, nullptr))
        transport->Close();
}

void NetworkManager::BeginFrame() {
    DrainClosingTransport();
    // This copy keeps the session alive if a handler completes its shutdown or starts another
    // during the calls below.
    const auto session = _session;
    if (!session)
        return;

    session->Receive();
    // Receiving may have stopped the session, and a guest without an id has no ticks to run yet.
    if (session->IsStopping() || session->LocalClientId() == NoClientId)
        return;

    _time.Advance(RealTimeProvider::Current().UnscaledDeltaTime());
    // At 60 ticks a second, a local time of 0.05 s makes tick 3 due; if tick 1 was the last, the
    // loop raises 2 and 3. A clock that has moved back raises none.
    const int dueTick = NetworkTime::At(_time.LocalTime(), TickRate).Tick;
    _isTicking = true;
    while (_lastTick < dueTick && !session->IsStopping()) {
        // Counted before the event, so LocalTime() already gives this tick to its handlers.
        ++_lastTick;
        LogExceptions([this] { TickEvent.Raise(); });
    }
    _isTicking = false;
}

void NetworkManager::EndFrame() {
    if (ShutdownInProgress())
        FinishShutdown();
    else if (_session)
        _session->Flush();
}

bool NetworkManager::ShutdownInProgress() const {
    return _session && _session->IsStopping();
}

bool NetworkManager::IsServer() const {
    return _session && _session->IsServer();
}

bool NetworkManager::IsClient() const {
    return _session && _session->IsClient();
}

bool NetworkManager::IsConnectedClient() const {
    return IsClient() && LocalClientId() != NoClientId;
}

ClientId NetworkManager::LocalClientId() const {
    // Without a session this is 0, the server's id, so IsConnectedClient also checks IsClient.
    return _session ? _session->LocalClientId() : ServerClientId;
}

ServerSession& NetworkManager::Server() const {
    if (!IsServer())
        throw InvalidOperationException("Only a running server may do this.");
    // The cast relies on only a ServerSession answering true to IsServer.
    return static_cast<ServerSession&>(*_session);
}

std::vector<ClientId> NetworkManager::ConnectedClientsIds() const {
    return IsServer() ? Server().ConnectedClientsIds() : std::vector<ClientId>();
}

bool NetworkManager::IsClientConnected(ClientId client) const {
    return IsServer() && Server().IsClientConnected(client);
}

void NetworkManager::DisconnectClient(ClientId client, const std::string& reason) {
    Server().DisconnectClient(client, reason);
}

NetworkObject& NetworkManager::Spawn(const Template& source, ClientId owner) {
    return Server().Spawn(source, owner, false);
}

NetworkObject* NetworkManager::FindSpawned(ObjectId id) const {
    return _session ? _session->Objects().Find(id) : nullptr;
}

NetworkObject* NetworkManager::GetPlayerObject(ClientId client) const {
    return _session ? _session->Objects().FindPlayer(client) : nullptr;
}

NetworkTime NetworkManager::LocalTime() const {
    // During tick 90 at 60 ticks a second this is exactly 1.5 s, however far the clock has run
    // ahead.
    return {_isTicking ? static_cast<double>(_lastTick) / TickRate : _time.LocalTime(), _lastTick, TickRate};
}

NetworkTime NetworkManager::ServerTime() const {
    // Subtracting the lead from LocalTime() makes server time step with the ticks too. With clocks
    // at 10.0 and 9.8 s, tick 594 (9.9 s) sees 9.7 s, which is tick 582.
    const double lead = _time.LocalTime() - _time.ServerTime();
    return NetworkTime::At(LocalTime().Time - lead, TickRate);
}

std::uint64_t NetworkManager::RoundTripMilliseconds() const {
    return ToMilliseconds(_time.RoundTrip());
}

} // namespace pw

#include "moc_NetworkManager.cpp"
