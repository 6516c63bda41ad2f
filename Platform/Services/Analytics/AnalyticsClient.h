#pragma once

#include "Platform/Core/Json.h"
#include "Platform/Core/Task.h"

#include <QPointer>

#include <deque>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;

namespace pw {

/// Collects the game's analytics events and sends them in batches to `pellowick-server`, which keeps them. Nothing
/// leaves the device before `Initialize`, nor after `StopTracking`.
///
/// One for the whole run, reached through `Instance`. Every call is on the main thread.
///
/// The device is known to the server only by an install id drawn at random on the first `Initialize` and kept in the
/// `PreferencesStore`; no account, session or advertising id goes with the events. Events wait in memory, at most
/// `MostQueuedEvents` of them; a batch that fails is sent again, under the same id, until the server has it.
class AnalyticsClient : public Mortal {
public:
    /// The parameters of an event, in the order in which they were added.
    using Parameters = OrderedMap<std::string, std::string>;

    /// A batch goes as soon as this many events wait...
    static constexpr int BatchSize = 25;
    /// ...or once the oldest has waited this long, in seconds of unscaled time.
    static constexpr double BatchInterval = 30;
    /// The oldest event is dropped to make room for a newer one past this.
    static constexpr int MostQueuedEvents = 1000;
    /// Seconds before a failed batch goes again. The wait doubles with each failure, up to `LongestRetryDelay`.
    static constexpr double FirstRetryDelay = 5;
    static constexpr double LongestRetryDelay = 300;
    /// The preference that holds the install id.
    static constexpr const char* InstallIdKey = "analytics_install_id";

    static AnalyticsClient& Instance();

    ~AnalyticsClient();

    /// Starts sending to `server` (empty: the default one). `IsReady` turns true in a later frame, once the client
    /// can take events; a server that cannot be reached does not keep it from being ready.
    void Initialize(const std::string& server);
    bool IsReady() const;

    /// Drops what is queued and sends nothing more for the rest of the run.
    void StopTracking();

    /// Sent along with every later batch.
    void SetCustomUserDataAttribute(const std::string& key, const std::string& value);
    void NewCustomEvent(const std::string& name);
    void NewCustomEvent(const std::string& name, const Parameters& parameters);
    /// `adType`: 0 interstitial, 1 rewarded, 2 banner.
    void TrackAdEvent(int adType, const std::string& provider, const std::string& adUnitName,
                      const std::string& location, double revenue);
    void TrackInAppPurchaseEvent(const std::string& store, const std::string& currency, float amount,
                                 const std::string& itemId, const std::string& category);

    /// Sends what waits now, in the next frame, without waiting for a full batch, its time or a retry. The game
    /// asks for this when it goes to the background.
    void Flush();
    /// Events taken and not yet sent, the batch on its way included.
    int QueuedEvents() const;

private:
    struct Batch {
        std::string Id;
        std::string Body;
        int Events = 0;
    };

    bool IsTaking(const std::string& what) const;
    void Enqueue(Json event);
    bool IsBatchDue() const;
    Batch NextBatch();
    Task<> Run();
    /// Whether the server is done with the batch: it has stored it, or it will never take it.
    Task<bool> Send(Batch batch);
    bool Receive(QNetworkReply& reply, const Batch& batch);

    enum class State { Idle, Running, Stopped };
    State _state = State::Idle;
    bool _isReady = false;
    std::string _server;
    std::string _installId;
    Json _attributes = Json::object();
    std::deque<Json> _queue;
    /// `Time::Realtime` when the oldest of `_queue` came.
    double _oldestQueuedAt = 0;
    std::optional<Batch> _batch;
    bool _isFlushRequested = false;
    int _dropped = 0;
    int _failures = 0;
    std::unique_ptr<QNetworkAccessManager> _network;
    QPointer<QNetworkReply> _reply;
    std::optional<Task<>> _running;
};

} // namespace pw
