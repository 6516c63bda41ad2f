#include "Scripts/Session/SkimmoClientSessionManager.h"

#include "Scripts/Framework/Session/TarvoKey.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"

namespace pw {

void SkimmoClientSessionManager::SetMatchDetails(SkimmoMatchDetails details) {
    _matchDetails = std::move(details);
    SkimmoMatchDetailsChangedEvent.Raise(_matchDetails);
}

void SkimmoClientSessionManager::OnMatchDetailsUpdated() {
    SetMatchDetails(SkimmoSerialization::DeserializeJSON<SkimmoMatchDetails>(DumpJson(MatchDetailsPayload())));
}

Json SkimmoClientSessionManager::GetConnectionPayload() {
    Json payload;
    payload[SkimmoBirdDetails::PayloadKey] = ToJson(GetBirdDetails(), {.WritesNulls = true});
    payload[TarvoKey::PlayerId] = GetAccountId();
    Log::Info("Serialized ConnectionPayload:{0}", DumpJson(payload));
    return payload;
}

} // namespace pw
