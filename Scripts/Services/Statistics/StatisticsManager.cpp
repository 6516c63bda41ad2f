/*
 * Owns the lifetime counters and keeps them in step with the backend account. Initialize loads the
 * device's values, waits for the backend client and a sign-in, and then downloads and merges the
 * account's values. Uploads are triggered by focus, resume, quit and the session manager's event,
 * and are skipped if the payload equals the text last known to be held by the backend. A change of
 * account resets that text and, unless no account came before, the counters. Replies are checked
 * against the account that asked.
 */
#include "Scripts/Services/Statistics/StatisticsManager.h"

#include "Platform/Core/Clock.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/Framework/Backend/BrainCloudResponse.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(StatisticsManager)

namespace {

constexpr const char* ReportScript = "client/ReportPlayerStatistics";
constexpr const char* DownloadScript = "client/GetPlayerStatistics";
constexpr const char* StatisticsKey = "statistics";

/// A number, or a number as text; none for anything else.
std::optional<double> ReadNumber(const Json& value) {
    if (value.is_number())
        return value.get<double>();
    // Uploads send each value as text, so it may come back as text.
    if (value.is_string())
        return rules::PlayerStatistics::ParseValue(value.get_ref<const std::string&>());
    return std::nullopt;
}

} // namespace

Json StatisticsManager::GenerateStatisticsPayloadForUpload(const std::vector<Statistic*>& statistics) {
    OrderedMap<std::string, std::string> values;
    for (const Statistic* statistic : statistics) {
        // Counters that the game does not report are left out, so a change in them alone triggers
        // no upload.
        if (statistic->ClientAuth())
            values[statistic->Key()] = rules::PlayerStatistics::FormatValue(statistic->Value());
    }
    return Json(values);
}

// Two uploads are the same exactly when these texts are.
std::string StatisticsManager::PayloadText(const std::vector<Statistic*>& statistics) {
    return GenerateStatisticsPayloadForUpload(statistics).dump(2);
}

// Renders the backend's values exactly as an upload would, with the same keys, flags and number
// format, so that the result can be compared with a payload. A counter that the backend lacks or
// holds in unreadable form is taken as 0.
std::string StatisticsManager::BackendPayloadText(const Json& backendValues) const {
    std::vector<Statistic> held;
    for (const Statistic* statistic : _statistics) {
        const auto value = backendValues.find(statistic->Key());
        const std::optional<double> number = value != backendValues.end() ? ReadNumber(*value) : std::nullopt;
        // Narrowed to float like the counters themselves, so that equal values give equal text.
        held.emplace_back(statistic->Key(), static_cast<float>(number.value_or(0)), statistic->ClientAuth());
    }
    // Pointers are taken only once the vector is complete, as its growth would move the elements.
    std::vector<Statistic*> list;
    for (Statistic& statistic : held)
        list.push_back(&statistic);
    return PayloadText(list);
}

void StatisticsManager::LogInitializationWarning(const std::string& callerName) {
    Log::Warning("Cannot perform '{0}' - StatisticsManager has not finished initializing.", callerName);
}

void StatisticsManager::OnStarted() {
    Initialize();
}

void StatisticsManager::OnEnabled() {
    SkimmoClientSessionManager::StatisticsUploadDueEvent.Subscribe(this,
                                                                   &StatisticsManager::SendPlayerStatisticsToServer);
}

void StatisticsManager::OnDisabled() {
    SkimmoClientSessionManager::StatisticsUploadDueEvent.Unsubscribe(this);
}

void StatisticsManager::OnDestroyed() {
    TearDown();
}

void StatisticsManager::TearDown() {
    Log::Info("Tearing down [StatisticsManager]");
}

void StatisticsManager::OnAppFocus(bool hasFocus) {
    if (hasFocus)
        SendPlayerStatisticsToServer();
}

void StatisticsManager::OnAppPaused(bool isPaused) {
    if (!isPaused)
        SendPlayerStatisticsToServer();
}

void StatisticsManager::OnAppQuit() {
    SendPlayerStatisticsToServer();
}

Task<> StatisticsManager::Initialize() {
    Log::Info("Initializing [StatisticsManager]");
    // The list points at members of this object. Merging, uploading and forgetting all go through
    // it, so a new counter must be added here.
    _statistics = {&_totalFlaps,     &_totalSwishes,     &_totalTimeGlidingInSecs,
                   &_totalDiveBombs, &_totalEggsHatched, &_totalFriendlyMatchesPlayed};
    // Done before the first wait, so that counting continues from the device's values even while
    // offline.
    for (Statistic* statistic : _statistics)
        statistic->LoadFromDevice();

    Ref<BackendClient> wrapper = Scenes::Find<BackendClient>();
    while (!wrapper) {
        wrapper = Scenes::Find<BackendClient>();
        co_await DelayRealtime(PollSeconds);
    }
    _brainCloudWrapper = wrapper;
    // Must come before the wait for sign-in, or a change of account during it would go unnoticed.
    WatchAccount();
    while (!_brainCloudWrapper->Authenticated())
        co_await DelayRealtime(PollSeconds);

    // Set before the download is requested, which is refused without it.
    _hasInitialized = true;
    InitializedEvent.Raise();
    GetPlayerStatisticsFromServer();
}

// The counters on the device are the last signed-in account's.
void StatisticsManager::WatchAccount() {
    _profileId = _brainCloudWrapper->GetStoredProfileId();
    _session = _brainCloudWrapper->Object().GetComponent<ClientSessionManager>();
    if (_session)
        _session->SessionStatusChangedEvent.Subscribe(this, &StatisticsManager::OnSessionStatusChanged);
}

void StatisticsManager::OnSessionStatusChanged() {
    const std::string profileId = _brainCloudWrapper->GetStoredProfileId();
    if (profileId == _profileId)
        return;
    // What was counted before any account existed belongs to the first one; what another account counted does not.
    if (!_profileId.empty())
        ForgetCounters();
    _profileId = profileId;
    // Before initialization ends no download is started here, as Initialize starts one itself
    // after sign-in.
    if (_hasInitialized && _brainCloudWrapper->Authenticated())
        GetPlayerStatisticsFromServer();
}

void StatisticsManager::ForgetCounters() {
    Log::Info("[StatisticsManager] The account changed, so the counters start again from its own.");
    for (Statistic* statistic : _statistics)
        statistic->Forget();
    // Otherwise a payload of the new account that happened to equal the old one's would not be
    // sent.
    _cachedPayloadString.clear();
}

void StatisticsManager::UpdateClientAuthoritativeFlags() {
    _totalEggsHatched.SetClientAuth(false);
}

void StatisticsManager::SendPlayerStatisticsToServer() {
    if (!_hasInitialized) {
        LogInitializationWarning("SendPlayerStatisticsToServer");
        return;
    }
    // The flags decide what goes into the payload, so they are set before it is built.
    UpdateClientAuthoritativeFlags();
    std::string payload = PayloadText(_statistics);
    if (payload == _cachedPayloadString) {
        Log::Warning("Statistics payload hasn't changed so won't send again.");
        return;
    }
    Report(std::move(payload));
}

Task<> StatisticsManager::Report(std::string payload) {
    // Copied before the wait, as the member may name another account by the time the reply
    // arrives.
    const std::string profileId = _profileId;
    const Json scriptData{{StatisticsKey, payload}};
    const auto call = _brainCloudWrapper->RunScript(ReportScript, scriptData);
    const BackendReply reply = co_await call;
    // A call can succeed while the script itself reports an error, so both are checked. On either
    // failure the cached text stays as it was, and the next trigger tries again.
    const std::optional<std::string> refusal =
        reply.IsSuccess() ? BrainCloudResponse(reply.Text).ScriptError() : std::nullopt;
    if (!reply.IsSuccess() || refusal) {
        Log::Warning("[StatisticsManager] Failed to report progress! Code:{0} Error:{1}", reply.ReasonCode,
                     refusal.value_or(reply.Text));
        co_return;
    }
    Log::Info("[StatisticsManager] Successfully reported progress:{0}", reply.Text);
    // The reply of an account that has been left behind must not mark the new one's counters as sent.
    if (profileId != _profileId)
        co_return;
    _cachedPayloadString = std::move(payload);
    // Raised only when the report was accepted and still belongs to the current account.
    ReportedPlayerStatisticsEvent.Raise();
}

void StatisticsManager::GetPlayerStatisticsFromServer() {
    if (!_hasInitialized) {
        LogInitializationWarning("GetPlayerStatisticsFromServer");
        return;
    }
    Download();
}

Task<> StatisticsManager::Download() {
    const std::string profileId = _profileId;
    const auto call = _brainCloudWrapper->RunScript(DownloadScript);
    const BackendReply reply = co_await call;
    if (!reply.IsSuccess()) {
        Log::Warning("[StatisticsManager] Failed to retrieve progress! Code:{0} Error:{1}", reply.ReasonCode,
                     reply.Text);
        co_return;
    }
    Log::Info("[StatisticsManager] Successfully retrieved progress:{0}", reply.Text);
    // Merging the reply of an account left behind would raise the new one's counters to the old
    // one's values.
    if (profileId != _profileId)
        co_return;

    const BrainCloudResponse response(reply.Text);
    std::optional<Json> statistics = response.TrySelectTokenFromResponse<Json>(StatisticsKey);
    // An account without statistics is treated as an empty set: the merge changes nothing, and the
    // backend's counters read as 0.
    if (!statistics || !statistics->is_object())
        statistics = Json::object();
    // With 12 on the device and 9 on the backend, the merge keeps 12 while the cached text below
    // says 9, so the next upload differs and is sent.
    Merge(*statistics);
    // Needed before the cached text is built, so that it leaves out the same counters as an upload
    // does.
    UpdateClientAuthoritativeFlags();
    // What the backend holds counts as sent. Counters that are ahead of it, such as those counted before the first
    // sign-in, go with the next upload.
    _cachedPayloadString = BackendPayloadText(*statistics);
    GotPlayerStatisticsFromServerEvent.Raise();
}

void StatisticsManager::Merge(const Json& statistics) {
    for (const auto& [name, value] : statistics.items()) {
        Statistic* statistic = Find(name);
        if (!statistic) {
            Log::Error("[StatisticsManager] Failed to retrieve statistic named: {0}", name);
            // An unknown name or an unreadable value is logged and passed over, and the remaining
            // counters are still merged.
            continue;
        }
        if (const std::optional<double> number = ReadNumber(value))
            statistic->SetValueFromServer(static_cast<float>(*number));
        else
            Log::Error("[StatisticsManager] The backend's '{0}' is no number: {1}", name, value.dump());
    }
}

// A linear search by key over the short list, giving null for a name that no counter has.
Statistic* StatisticsManager::Find(std::string_view key) const {
    const auto found = std::ranges::find(_statistics, key, &Statistic::Key);
    return found != _statistics.end() ? *found : nullptr;
}

} // namespace pw

#include "moc_StatisticsManager.cpp"
