/*
 * Signs players in with a device secret, or with a password under an e-mail address or id, and
 * creates accounts on request. Every successful sign-in ends in Welcome, which merges offline
 * progress, saves the account and starts a session. The anonymous path works on one Connection
 * throughout. The password paths take the Database and split their work into several runs, so that
 * attempts stay counted when a later step fails and hashing happens between transactions.
 */
#include "Scripts/Rules/PlayerName.h"
#include "Server/Common/AppVersion.h"
#include "Server/Common/Secrets.h"
#include "Server/Database/Database.h"
#include "Server/Game/Aviary.h"
#include "Server/Game/Identities.h"
#include "Server/Game/Progress.h"
#include "Server/Game/Sessions.h"
#include "Server/Game/Throttle.h"
#include "Server/Operations/Operations.h"

#include <fmt/format.h>

namespace pw::server {
namespace {

constexpr size_t ShortestSecret = 32;
constexpr size_t ShortestPassword = 8;

// One address is stopped long before it can lock the owner out everywhere.
constexpr int MostGuessesFromOneAddress = 5;
constexpr int MostGuessesFromAllAddresses = 30;
constexpr int MostAttachAttempts = 10;

ApiError ProfileMissing() {
    return {403, ReasonCode::ProfileMissing, "There is no such account."};
}

/// A game that does not say its version is taken for one older than any.
void CheckAppVersion(const Request& request) {
    // Stays empty when the game sends no version, which matters only if a minimum is set. A
    // version that cannot be parsed is refused even without a minimum.
    std::optional<std::vector<int>> version;
    if (request.Args.Has("appVersion")) {
        version = ParseAppVersion(request.Args.Text("appVersion"));
        if (!version)
            throw ApiError(400, ReasonCode::MalformedRequest, "'appVersion' is not a version such as 1.2.3.");
    }
    const std::string& minimum = request.Options.MinimumAppVersion;
    // An empty minimum turns the check off. Otherwise the option must itself be a version that
    // parses, as value() throws if it is not.
    if (!minimum.empty() && (!version || !IsAtLeast(*version, ParseAppVersion(minimum).value())))
        throw ApiError(403, ReasonCode::AppTooOld, "This version of the game is too old. Please update it.");
}

/// A device that remembers an account is told that it is gone, and is not silently given an empty one.
bool MayCreateAccount(const Request& request) {
    return request.Args.Flag("forceCreate") && request.Args.TextOr("profileId", "").empty();
}

Identity EmailIdentity(std::string address) {
    const size_t at = address.find('@');
    // This catches control characters as well as blanks. The parameter has to be unsigned: where
    // char is signed, the bytes of an accented letter would be negative and count as blanks.
    const bool hasBlanks = std::ranges::any_of(address, [](unsigned char c) { return c <= ' '; });
    // Demands exactly one @ with something on each side: a@b passes, while @b, a@ and a@b@c do
    // not.
    if (at == 0 || at == std::string::npos || at != address.rfind('@') || address.ends_with('@') || hasBlanks)
        throw ApiError(400, ReasonCode::InvalidCredentials, "That is not an e-mail address.");
    // Lower case makes two spellings of an address one identity, both when it is attached and when
    // it is looked up.
    std::ranges::transform(address, address.begin(), [](unsigned char c) { return std::tolower(c); });
    return {Identity::Email, std::move(address)};
}

// Unlike an e-mail address, the id is kept exactly as sent, so upper and lower case make different
// identities.
Identity UniversalIdentity(std::string id) {
    if (id.empty())
        throw ApiError(400, ReasonCode::InvalidCredentials, "The id is empty.");
    return {Identity::Universal, std::move(id)};
}

std::string HashNewPassword(const std::string& password) {
    // The length is checked only where a password is set. At sign-in to an existing account it is
    // merely compared, so raising the minimum would not shut out older passwords.
    if (password.size() < ShortestPassword)
        throw ApiError(400, ReasonCode::InvalidCredentials,
                       fmt::format("A password needs at least {} characters.", ShortestPassword));
    return HashPassword(password);
}

// The progress is passed in so that the reply shows what Welcome has just merged. An account
// without an e-mail address gets a null there, and newUser is text, not a boolean.
Json WriteAccount(const Account& player, const Content& content, const Progress& progress, bool isNew) {
    return {{"id", player.Id()},
            {"playerName", player.Name},
            {"emailAddress", ListIdentities(player).value(std::string(Identity::Email), Json())},
            {"emailVerified", false},
            {"newUser", isNew ? "true" : "false"},
            {"hasPurchasedPremium", player.HasPremium},
            {"currency", {{"Bux", {{"balance", player.Bux}}}}},
            {"createdAt", player.CreatedAtMilliseconds()},
            {"experiencePoints", player.Xp},
            {"experienceLevel", content.Levels.LevelFromXpOr(player.Xp, 1)},
            {"languageCode", "en"},
            {"single_player_details", progress.Write()},
            {"tutorial_progress", {{"completed", LoadCompletedTutorials(player)}}},
            {"equipped_bird", Aviary::Load(player).Equipped().Write()},
            {"ad_manager_details", {{"timestampNextBuxAdWatch", static_cast<double>(player.NextVideoAt)}}}};
}

/// The reply replaces the account on the device, so what was done offline is merged in first.
Reply Welcome(const Request& request, Account& player, bool isNew) {
    const Arguments offline = request.Args.Object("extraJson").EmbeddedObject("offline_account_details");
    const std::string offlineName = offline.TextOr("player_name", "");
    // An offline name only fills a blank one and does not replace a name already chosen. One that
    // breaks the rules is dropped without failing the sign-in.
    if (player.Name.empty() && rules::CheckPlayerName(offlineName) == rules::NameVerdict::Valid)
        player.Name = offlineName;
    Progress progress = Progress::Load(player);
    // This can pay the player, so it has to come before the account is saved and written into the
    // reply.
    progress.MergeAndPay(player, request.Game, offline.Object("single_player_details"));
    player.Save();
    return {WriteAccount(player, request.Game, progress, isNew), StartSession(player)};
}

Reply WelcomeBack(const Request& request, Connection& db, const std::string& accountId) {
    // A device that remembers an account must get that very one. Without a profileId, or with an
    // empty one, any account that the credentials lead to will do.
    if (const std::string expected = request.Args.TextOr("profileId", ""); !expected.empty() && expected != accountId)
        throw ApiError(403, ReasonCode::ProfileMismatch, "These credentials belong to another account.");
    // The owner was found earlier, for password sign-in even in another run, so the account may be
    // gone by now.
    auto player = Account::Lock(db, accountId);
    if (!player)
        throw ProfileMissing();
    return Welcome(request, *player, false);
}

/// None when another request has just created an account with this identity.
std::optional<Reply> TryCreateAccount(const Request& request, Connection& db, const Identity& identity,
                                      const std::string& passwordHash) {
    // An account costs a stranger nothing but this, and each may host a lobby.
    if (request.Options.AccountLimit > 0)
        CountAttempt(db, "new account from " + request.Address, request.Options.AccountLimit);
    // The account has to exist before an identity can be attached to it. If the identity turns out
    // to be taken, the new account is deleted again, so that none is left behind that nobody can
    // sign in to.
    Account player = Account::Create(db);
    if (TryAttach(player, identity, passwordHash))
        return Welcome(request, player, true);
    player.Delete();
    return std::nullopt;
}

Reply SignInAnonymously(const Request& request, Connection& db) {
    CheckAppVersion(request);
    const std::string secret = request.Args.Text("secret");
    if (secret.size() < ShortestSecret)
        throw ApiError(400, ReasonCode::InvalidCredentials, "The secret is too short.");
    // The digest of the secret serves as the external id. The same secret gives the same digest,
    // which is how the account is found again.
    const Identity identity{Identity::Anonymous, Digest(secret)};

    auto owner = FindOwner(db, identity);
    if (!owner && MayCreateAccount(request)) {
        if (auto reply = TryCreateAccount(request, db, identity, ""))
            return std::move(*reply);
        // Another request was first with this secret, so the player is signed in to the account
        // which that one created.
        owner = FindOwner(db, identity);
    }
    if (!owner)
        throw ProfileMissing();
    return WelcomeBack(request, db, owner->AccountId);
}

Reply SignInWithPassword(const Request& request, Database& database, const Identity& identity) {
    CheckAppVersion(request);
    const std::string password = request.Args.Text("authenticationToken");
    // This key counts guesses at one identity from everywhere. The next puts the address in front,
    // and so counts only those from there.
    const std::string fromAnywhere = fmt::format("password {} {}", identity.Type, identity.ExternalId);
    const std::string fromHere = fmt::format("{} {}", request.Address, fromAnywhere);

    std::optional<IdentityOwner> owner;
    // Counting has a run of its own, finished before the password is looked at. In one transaction
    // with the rest, a wrong password would undo its own count.
    database.Run([&](Connection& db) {
        CountAttempt(db, fromHere, MostGuessesFromOneAddress);
        CountAttempt(db, fromAnywhere, MostGuessesFromAllAddresses);
        owner = FindOwner(db, identity);
    });

    std::optional<Reply> reply;
    if (!owner && MayCreateAccount(request)) {
        // Hashed outside the runs, so that no transaction stays open meanwhile.
        const std::string hash = HashNewPassword(password);
        database.Run([&](Connection& db) {
            reply = TryCreateAccount(request, db, identity, hash);
            // If another request took the identity first, there is no reply and this finds that
            // request's account. The password must then pass the check below like any other.
            owner = FindOwner(db, identity);
        });
        if (reply)
            return std::move(*reply);
    }
    if (!owner)
        throw ProfileMissing();
    if (!VerifyPassword(password, owner->PasswordHash))
        throw ApiError(403, ReasonCode::WrongPassword, "The password is wrong.");

    // The counts are cleared only after a right password, and in the same run as the welcome. If
    // WelcomeBack throws, as for a profileId of another account, they are not forgotten.
    database.Run([&](Connection& db) {
        ForgetAttempts(db, fromHere);
        ForgetAttempts(db, fromAnywhere);
        reply = WelcomeBack(request, db, owner->AccountId);
    });
    return std::move(*reply);
}

Reply SignInWithEmail(const Request& request, Database& database) {
    return SignInWithPassword(request, database, EmailIdentity(request.Args.Text("externalId")));
}

Reply SignInWithUniversalId(const Request& request, Database& database) {
    return SignInWithPassword(request, database, UniversalIdentity(request.Args.Text("externalId")));
}

// Refuses without reading the request, so both games services get the same definite reason.
Reply SignInWithGamesService(const Request&, Connection&) {
    throw ApiError(403, ReasonCode::UnsupportedSignIn, "Not signed in to a games service.");
}

Reply AttachEmail(const Request& request, Database& database) {
    // Counted in a separate run, so that a refusal further down does not take the attempt back.
    database.Run([&](Connection& db) {
        CountAttempt(db, "attach " + LockSignedInAccount(db, request.Token).Id(), MostAttachAttempts);
    });
    const Identity identity = EmailIdentity(request.Args.Text("emailAddress"));
    const std::string hash = HashNewPassword(request.Args.Text("password"));

    database.Run([&](Connection& db) {
        // Looked up afresh, since the session may have ended while the password was being hashed.
        const Account player = LockSignedInAccount(db, request.Token);
        // An address of the player's own is told apart from one that another account uses: both
        // give 409, but with different reasons.
        if (ListIdentities(player).contains(Identity::Email))
            throw ApiError(409, ReasonCode::IdentityAlreadyAttached, "This account already has an e-mail address.");
        if (!TryAttach(player, identity, hash))
            throw ApiError(409, ReasonCode::IdentityTaken, "Another account uses this e-mail address.");
    });
    return {};
}

Json ListMyIdentities(Call& call) {
    return {{"identities", ListIdentities(call.Player)}};
}

Json LogOut(Call& call) {
    // Names just the token of this call, not the account's other sessions.
    EndSession(call.Player.Db(), call.Token);
    return Json::object();
}

} // namespace

void AddSignInOperations(Routes& routes) {
    routes.AddOpenOperation("auth/anonymous", SignInAnonymously);
    routes.AddSlowOperation("auth/email", SignInWithEmail);
    routes.AddSlowOperation("auth/universal", SignInWithUniversalId);
    routes.AddOpenOperation("auth/google", SignInWithGamesService);
    routes.AddOpenOperation("auth/gamecenter", SignInWithGamesService);
    routes.AddOperation("auth/logout", LogOut);
    routes.AddOperation("identity/list", ListMyIdentities);
    // A slow operation is not handed a signed-in player, which is why AttachEmail looks up the
    // token itself.
    routes.AddSlowOperation("identity/attachEmail", AttachEmail);
}

} // namespace pw::server
