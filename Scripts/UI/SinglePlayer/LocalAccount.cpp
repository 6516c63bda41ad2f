/*
 * Looks the account up through the session singleton on each call; both functions return null
 * without a session, so callers must check the result.
 */
#include "Scripts/UI/SinglePlayer/LocalAccount.h"

#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

SkimmoAccountDetails* LocalAccount() {
    const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    return session ? &session->AccountDetails() : nullptr;
}

SkimmoSinglePlayerDetails* LocalProgress() {
    SkimmoAccountDetails* account = LocalAccount();
    return account ? &account->SinglePlayerDetails : nullptr;
}

} // namespace pw
