/*
 * Checks analytics events, queues them and posts them to the server in batches, one at a time.
 * `Initialize` starts the loop in `Run`, which waits until a batch is due, moves it from `_queue`
 * to `_batch`, and has `Send` post it and `Receive` judge the reply. The batch stays in `_batch`
 * until the server has accepted or refused it, so later events wait behind it. The state only
 * moves forward, from idle through running to stopped, and events are taken only while it is
 * running.
 */
#include "Platform/Services/Analytics/AnalyticsClient.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Services/Backend/BackendClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>

#include <charconv>
#include <cmath>

namespace pw {

namespace {

constexpr int TimeoutMilliseconds = 15'000;

// What the server takes (docs/protocol.md). An event past them is dropped here, so that it cannot cost its batch.
constexpr size_t MostMembers = 16;
constexpr size_t MostNameBytes = 64;
constexpr size_t MostTextBytes = 256;
constexpr double MostMoney = 1e9;

// Indexed by the `adType` of `TrackAdEvent`: 0 is an interstitial, 2 a banner.
constexpr const char* AdTypes[] = {"interstitial", "rewarded", "banner"};

/// 32 hexadecimal digits, as the server expects of batch and install ids.
std::string NewId() {
    std::array<quint32, 4> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    // Each word is padded to eight digits, so 1 becomes 00000001 and the length is 32 whatever the
    // values.
    return fmt::format("{0:08x}", fmt::join(words, ""));
}

bool IsId(const std::string& text) {
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsName(const std::string& text) {
    return !text.empty() && text.size() <= MostNameBytes;
}

// An empty text passes, unlike an empty name.
bool IsText(const std::string& text) {
    return text.size() <= MostTextBytes && text.find('\0') == std::string::npos;
}

// Zero passes; NaN, infinity and negative amounts do not.
bool IsMoney(double amount) {
    return std::isfinite(amount) && amount >= 0 && amount <= MostMoney;
}

std::int64_t UnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(Time::UtcNow().time_since_epoch()).count();
}

} // namespace

AnalyticsClient& AnalyticsClient::Instance() {
    static std::optional<AnalyticsClient> client;
    if (!client)
        Application::ShuttingDown.Subscribe(&client.emplace(), [] { client.reset(); });
    return *client;
}

AnalyticsClient::~AnalyticsClient() {
    // The batch on its way holds a reply of `_network`.
    EndLife();
}

void AnalyticsClient::Initialize(const std::string& server) {
    // Stopping is final: a client that was stopped does not start again, even if it had never been
    // started.
    if (_state != State::Idle) {
        Log::Warning("Analytics has been started or stopped already.");
        return;
    }
    _server = server.empty() ? BackendClient::DefaultServer : server;
    // `Send` appends a path that begins with a slash.
    while (_server.ends_with('/'))
        _server.pop_back();

    KeyValueStore& preferences = PreferencesStore();
    _installId = preferences.GetString(InstallIdKey);
    // The server refuses every batch of an id that a damaged file has left.
    if (!IsId(_installId)) {
        _installId = NewId();
        // Saved at once, so that later launches report under the same id.
        preferences.SetString(InstallIdKey, _installId);
        preferences.Save();
    }
    _state = State::Running;
    // A paused app may not come back, so what is queued is requested to go out now and not at the
    // next interval.
    Application::PauseChanged.Subscribe(this, [this](bool isPaused) {
        if (isPaused)
            Flush();
    });
    _running = Run();
}

bool AnalyticsClient::IsReady() const {
    return _isReady;
}

void AnalyticsClient::StopTracking() {
    if (_state == State::Stopped)
        return;
    Log::Info("Analytics stops, dropping {0} events.", QueuedEvents());
    _state = State::Stopped;
    _queue.clear();
    _batch.reset();
    // Cancelled before the abort, which makes the reply emit `finished`: the loop would otherwise
    // take that for a failed sending.
    if (_running)
        _running->Cancel();
    if (_reply)
        _reply->abort();
}

void AnalyticsClient::SetCustomUserDataAttribute(const std::string& key, const std::string& value) {
    if (!IsName(key) || !IsText(value)) {
        Log::Warning("The analytics attribute '{0}' is dropped: a name takes 1 to {1} bytes, a value at most {2}.", key,
                     MostNameBytes, MostTextBytes);
        return;
    }
    // A key that is already there can still be given a new value when the limit is reached.
    if (!_attributes.contains(key) && _attributes.size() >= MostMembers) {
        Log::Warning("The analytics attribute '{0}' is dropped: there are {1} already.", key, MostMembers);
        return;
    }
    // Read when a batch is built, so a change also applies to events queued before it, but not to
    // a batch that is already waiting for a retry. This works before `Initialize` too.
    _attributes[key] = value;
}

void AnalyticsClient::NewCustomEvent(const std::string& name) {
    NewCustomEvent(name, {});
}

void AnalyticsClient::NewCustomEvent(const std::string& name, const Parameters& parameters) {
    if (!IsTaking(name))
        return;
    const bool fits =
        IsName(name) && parameters.size() <= MostMembers &&
        std::ranges::all_of(parameters, [](const auto& entry) { return IsName(entry.first) && IsText(entry.second); });
    if (!fits) {
        Log::Warning("The analytics event {0} is dropped: it takes a name and up to {1} parameters, named with 1 to "
                     "{2} bytes and of at most {3} bytes.",
                     name, MostMembers, MostNameBytes, MostTextBytes);
        return;
    }
    Json event{{"type", "custom"}, {"at", UnixMilliseconds()}, {"name", name}};
    if (!parameters.empty())
        event["parameters"] = Json(parameters);
    Enqueue(std::move(event));
}

void AnalyticsClient::TrackAdEvent(int adType, const std::string& provider, const std::string& adUnitName,
                                   const std::string& location, double revenue) {
    if (!IsTaking("ad"))
        return;
    // The range check also guards the index into `AdTypes` below.
    if (adType < 0 || adType >= std::ssize(AdTypes) || !IsText(provider) || !IsText(adUnitName) || !IsText(location) ||
        !IsMoney(revenue)) {
        Log::Warning("An ad event of type {0} and revenue {1} is dropped.", adType, revenue);
        return;
    }
    Enqueue({{"type", "ad"},
             {"at", UnixMilliseconds()},
             {"adType", AdTypes[adType]},
             {"provider", provider},
             {"adUnitName", adUnitName},
             {"location", location},
             {"revenue", revenue}});
}

void AnalyticsClient::TrackInAppPurchaseEvent(const std::string& store, const std::string& currency, float amount,
                                              const std::string& itemId, const std::string& category) {
    if (!IsTaking("purchase"))
        return;
    // Through the shortest text that reads back as the float, to send 4.99 and not 4.989999771118164. Both ways
    // ignore the locale, which Qt takes from the environment: strtod would read 4 under a German one.
    const std::string text = fmt::format("{}", amount);
    // Stays NaN if nothing can be parsed, which `IsMoney` then refuses.
    double price = std::nan("");
    std::from_chars(text.data(), text.data() + text.size(), price);
    if (!IsText(store) || !IsText(currency) || !IsText(itemId) || !IsText(category) || !IsMoney(price)) {
        Log::Warning("A purchase event for {0} of {1} is dropped.", itemId, amount);
        return;
    }
    Enqueue({{"type", "purchase"},
             {"at", UnixMilliseconds()},
             {"store", store},
             {"currency", currency},
             {"amount", price},
             {"itemId", itemId},
             {"category", category}});
}

void AnalyticsClient::Flush() {
    // Sends nothing itself: `Run` sees the flag, which makes a partial batch due or cuts a retry
    // delay short. With an empty queue the request stands until the next event, which then goes
    // out without waiting for the interval.
    _isFlushRequested = true;
}

int AnalyticsClient::QueuedEvents() const {
    // Events being sent count as well, since they are not settled until the reply.
    return static_cast<int>(_queue.size()) + (_batch ? _batch->Events : 0);
}

bool AnalyticsClient::IsTaking(const std::string& what) const {
    // Only a missing start is worth a warning; after a stop, events are dropped silently.
    if (_state == State::Idle)
        Log::Warning("Analytics has not been initialized: {0} is dropped.", what);
    return _state == State::Running;
}

void AnalyticsClient::Enqueue(Json event) {
    // `IsBatchDue` measures the interval from here, so an event that comes alone is still sent in
    // time.
    if (_queue.empty())
        _oldestQueuedAt = Time::Realtime();
    if (std::ssize(_queue) >= MostQueuedEvents) {
        // Warns for the first loss only. The count grows until a batch has gone through, when
        // `Run` logs the total and resets it.
        if (_dropped++ == 0)
            Log::Warning("{0} analytics events wait to be sent: the oldest are dropped.", MostQueuedEvents);
        _queue.pop_front();
    }
    _queue.push_back(std::move(event));
}

bool AnalyticsClient::IsBatchDue() const {
    if (_queue.empty())
        return false;
    return _isFlushRequested || std::ssize(_queue) >= BatchSize || Time::Realtime() - _oldestQueuedAt >= BatchInterval;
}

// Takes the oldest events, at most `BatchSize`, out of the queue. From then on they live only in
// the batch, whose id and body are fixed here, so each retry sends the same bytes.
AnalyticsClient::Batch AnalyticsClient::NextBatch() {
    const auto end = _queue.begin() + std::min<std::ptrdiff_t>(BatchSize, std::ssize(_queue));
    Json events = Json::array();
    for (auto event = _queue.begin(); event != end; ++event)
        events.push_back(std::move(*event));
    _queue.erase(_queue.begin(), end);

    // Counted before `events` is moved into the body.
    Batch batch{.Id = NewId(), .Events = static_cast<int>(events.size())};
    batch.Body = DumpJson(
        {{"batchId", batch.Id}, {"installId", _installId}, {"attributes", _attributes}, {"events", std::move(events)}});
    return batch;
}

Task<> AnalyticsClient::Run() {
    // `Initialize` returns before the client reports that it is ready.
    co_await NextFrame();
    _isReady = true;
    Log::Info("Analytics sends to {0}.", _server);
    while (true) {
        // A batch left by a failed sending goes again without having to be due.
        co_await WaitUntil([this] { return _batch || IsBatchDue(); });
        // Cleared before sending, so that a flush requested during it is not lost: it applies to
        // the next batch or to the retry.
        _isFlushRequested = false;
        if (!_batch)
            _batch = NextBatch();
        const Task<bool> sending = Send(*_batch);
        if (co_await sending) {
            _batch.reset();
            _failures = 0;
            if (_dropped > 0)
                Log::Info("Analytics has dropped {0} events that found no room.", std::exchange(_dropped, 0));
            continue;
        }
        // Doubles with each failure in a row: one, two, then four times `FirstRetryDelay`, up to
        // `LongestRetryDelay`. A batch that is settled starts it over.
        const double retryAt = Time::Realtime() + std::min(FirstRetryDelay * std::pow(2, _failures), LongestRetryDelay);
        ++_failures;
        co_await WaitUntil([this, retryAt] { return _isFlushRequested || Time::Realtime() >= retryAt; });
    }
}

// Takes a copy, because `StopTracking` may reset `_batch` while this waits for the reply.
Task<bool> AnalyticsClient::Send(Batch batch) {
    QNetworkRequest http(QUrl(QString::fromStdString(_server + "/v1/analytics/batch")));
    http.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    http.setTransferTimeout(TimeoutMilliseconds);
    // Redirects are not followed. Their status is neither a success nor a refusal, so the batch is
    // retried.
    http.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();

    const QPointer<QNetworkReply> reply = _network->post(http, QByteArray::fromStdString(batch.Body));
    _reply = reply;
    // Runs on every way out of the coroutine. The deletion is deferred because the reply may still
    // be emitting `finished`, and the `QPointer` covers one that was deleted first.
    const Finally release([reply] {
        if (reply)
            reply->deleteLater();
    });
    const TaskSource<> finished;
    QObject::connect(reply, &QNetworkReply::finished, [finished] { finished.SetResult(); });
    co_await finished.GetTask();
    co_return reply ? Receive(*reply, batch) : false;
}

// True means that the batch is done with, whether accepted or refused; false makes `Run` keep it
// and retry.
bool AnalyticsClient::Receive(QNetworkReply& reply, const Batch& batch) {
    // Zero if no HTTP response came, which is retried like 429 or 503, whereas 400 or 404 drops
    // the batch.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    std::string message;
    try {
        const Json envelope = ParseJson(reply.readAll().toStdString());
        // Both the HTTP status and the one in the body must agree. A network's login page may
        // answer with success, but it is not the expected JSON and ends in the handler below.
        if (status == BackendReply::Ok && envelope.at("status") == BackendReply::Ok)
            return true;
        message = envelope.value("status_message", "");
    } catch (const std::exception&) {
        message = reply.error() ? reply.errorString().toStdString() : "something else replied";
    }
    // A refusal would come again, and hold up every batch behind it.
    const bool isRefused = status >= 400 && status < 500 && status != 429;
    // While failures repeat, only the first is logged, as `Run` raises `_failures` after this
    // returns.
    if (isRefused)
        Log::Warning("The server refused {0} analytics events, which are dropped: {1}", batch.Events, message);
    else if (_failures == 0)
        Log::Info("Analytics could not reach {0}, and tries again: {1}", _server, message);
    return isRefused;
}

} // namespace pw
