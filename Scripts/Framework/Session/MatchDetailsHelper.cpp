#include "Scripts/Framework/Session/MatchDetailsHelper.h"

#include "Scripts/Framework/Session/SessionManager.h"
#include "Scripts/Framework/Session/TarvoKey.h"
#include "Scripts/Infrastructure/Extensions/TarvoHelpers.h"

namespace pw::MatchDetailsHelper {

namespace {

constexpr int DefaultMaxPlayers = 4;

Json& Payload() {
    return SessionManager::Singleton()->MatchDetailsPayload();
}

} // namespace

std::string RelayCode() {
    return TarvoHelpers::GetProperty<std::optional<std::string>>(Payload(), TarvoKey::RelayCode).value_or("");
}

void SetRelayCode(const std::string& code) {
    Payload()[TarvoKey::RelayCode] = code;
}

int MaxPlayers() {
    return TarvoHelpers::GetProperty(Payload(), TarvoKey::MaxPlayers, DefaultMaxPlayers);
}

void SetMaxPlayers(int count) {
    Payload()[TarvoKey::MaxPlayers] = count;
}

std::string GameType() {
    return TarvoHelpers::GetProperty<std::string>(Payload(), TarvoKey::GameType, TarvoKey::Default);
}

void SetGameType(const std::string& gameType) {
    Payload()[TarvoKey::GameType] = gameType;
}

std::string LevelName() {
    return TarvoHelpers::GetProperty<std::string>(Payload(), TarvoKey::LevelName, TarvoKey::Default);
}

void SetLevelName(const std::string& levelName) {
    Payload()[TarvoKey::LevelName] = levelName;
}

} // namespace pw::MatchDetailsHelper
