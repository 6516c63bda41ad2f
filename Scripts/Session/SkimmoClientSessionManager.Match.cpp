/*
 * Follows a match on behalf of the session: it holds the match details, describes the local bird
 * for a connection and records finished single-player holes. A result goes from the game-type
 * manager into `_accountDetails`, then to the backend if the player is signed in. Rewards in the
 * answer only mark the inventory or the parts pool as out of sync, and nothing is fetched here.
 */
#include "Scripts/Session/SkimmoClientSessionManager.h"

#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Framework/Session/TarvoKey.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"
#include "Scripts/Session/ScriptReply.h"

namespace pw {

void SkimmoClientSessionManager::SetMatchDetails(SkimmoMatchDetails details) {
    _matchDetails = std::move(details);
    SkimmoMatchDetailsChangedEvent.Raise(_matchDetails);
}

void SkimmoClientSessionManager::OnMatchDetailsUpdated() {
    SetMatchDetails(SkimmoSerialization::DeserializeJSON<SkimmoMatchDetails>(DumpJson(MatchDetailsPayload())));
}

SkimmoBirdDetails SkimmoClientSessionManager::GetBirdDetails() const {
    return {_accountDetails.PlayerName, GetTotalStars(), _accountDetails.ExperienceLevel, _accountDetails.EquippedBird};
}

Json SkimmoClientSessionManager::GetConnectionPayload() {
    Json payload;
    payload[SkimmoBirdDetails::PayloadKey] = ToJson(GetBirdDetails(), {.WritesNulls = true});
    payload[TarvoKey::PlayerId] = GetAccountId();
    Log::Info("Serialized ConnectionPayload:{0}", DumpJson(payload));
    return payload;
}

void SkimmoClientSessionManager::OnRoundOver() {
    // A listener that fails must not cost the player the hole's result.
    LogExceptions([] { StatisticsUploadDueEvent.Raise(); });
    // The statistics are due after a round of any mode, but only single-player rounds go on to
    // record a hole.
    if (_matchDetails.GameMode != SkimmoGameModeType::SinglePlayer)
        return;
    // The cast gives null if the current manager does not offer finished holes, and then nothing
    // is recorded.
    const auto* round = dynamic_cast<const IFinishedHoleSource*>(GameTypeManager::Singleton().Get());
    if (const std::optional<FinishedHole> result = round ? round->GetFinishedHole() : std::nullopt)
        RecordFinishedHole(*result);
}

void SkimmoClientSessionManager::RecordFinishedHole(const FinishedHole& result) {
    SkimmoSinglePlayerDetails& progress = _accountDetails.SinglePlayerDetails;
    // A reward or a listener that fails must not cost the player the result.
    LogExceptions([&] {
        progress.SetFlapsForCourseAndHole(result.CourseID, result.Hole, result.FlapCount, result.DidFindGhostHole);
    });
    // Otherwise the next sign-in carries it.
    if (BC->Authenticated())
        ReportSinglePlayerProgress(ToJson(progress));
    // Stands outside the sign-in check, so that a hole finished offline also reaches the account
    // payload, and with it the next save.
    SkimmoAccountDetails::BroadcastAccountDetailsChanged();
}

// Carries the whole progress and not just the latest hole, so the next report makes good one that
// failed. The JSON is a snapshot, which later holes cannot change while the call is under way.
Task<> SkimmoClientSessionManager::ReportSinglePlayerProgress(Json progress) {
    const auto call = BC->RunScript("client/ReportSinglePlayerProgress",
                                    {{SkimmoSinglePlayerDetails::PayloadKey, std::move(progress)}});
    const BackendReply reply = co_await call;
    if (!reply.IsSuccess()) {
        Log::Info("Failed to report SinglePlayer progress! Code:{0} Error:{1}", reply.ReasonCode, reply.Text);
        co_return;
    }

    Log::Info("Successfully reported SinglePlayer progress:{0}", reply.Text);
    const BrainCloudResponse response(reply.Text);
    if (ScriptReply::PaidItems(response))
        UserItemInventory::MarkInventoryOutOfSync();
    if (ScriptReply::DiscoveredParts(response))
        BirdPartCatalog::MarkPartsPoolOutOfSync();
}

} // namespace pw
