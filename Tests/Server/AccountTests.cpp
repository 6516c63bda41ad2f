/*
 * Exercises accounts through the server's public calls: signing in, sessions, email addresses,
 * names, versions and deletion. Most tests start from the fixture's signed-in player and bring in
 * a second client to show what it may not do. Replies are compared by reason code, where 0 means
 * success. Where a rule depends on elapsed time, the test shifts the stored times with SQL instead
 * of waiting, so these tests depend on table and column names.
 */
#include "Tests/Server/ServerTest.h"

#include <fmt/format.h>

namespace pw::server {

using testing::HasSubstr;
using testing::Not;

ON_BOTH_DATABASES(Accounts);

namespace {

// The default of both helpers below, so an address attached without naming a password can be
// signed in to without naming one. The last test also searches for this text in the log and the
// files, so it has to be distinctive.
constexpr auto Password = "correct horse battery";

Json Credentials(std::string_view id, std::string_view password = Password) {
    return {{"externalId", id}, {"authenticationToken", password}};
}

ApiReply Attach(ApiClient& player, std::string_view address, std::string_view password = Password) {
    return player.Try("identity/attachEmail", {{"emailAddress", address}, {"password", password}});
}

} // namespace

TEST_P(Accounts, ANewAccountHasTheStarterBirdAndIsNewOnlyOnce) {
    ApiClient device(_server.Url());
    const Json account = device.SignIn();
    // The flag is a string and not a boolean, here and in the second sign-in.
    EXPECT_EQ(account["newUser"], "true");
    EXPECT_EQ(account["equipped_bird"]["name"], "Fritters");
    EXPECT_EQ(device.Birds(), Json::array({account["equipped_bird"]}));
    EXPECT_EQ(device.Call("entity/singleton", {{"entityType", "aviary"}})["data"]["slots"].size(), 10u);
    EXPECT_EQ(device.Call("entity/singleton", {{"entityType", "parts_pool"}})["data"], Json::parse(R"({
        "canary-a/body": "collected", "canary-a/cup_sound": "collected", "canary-a/palette": "collected",
        "canary-a/trail": "collected", "canary-a/wings": "collected"})"));
    // The token must not be repeated inside the account data, where it could be stored or shown
    // along with it.
    EXPECT_THAT(account.dump(), Not(HasSubstr(device.Token)));

    const Json again = device.SignIn();
    EXPECT_EQ(again["id"], account["id"]);
    EXPECT_EQ(again["newUser"], "false");
}

TEST_P(Accounts, KnowingAnAccountsIdOpensNothing) {
    ApiClient other = NewPlayer();
    // Always names the fixture player's profile and asks for creation. Even so, an unknown secret
    // gets ProfileMissing rather than a new account, because a profile was named.
    const auto signIn = [&](const std::string& secret) {
        return other.Try("auth/anonymous",
                         {{"secret", secret}, {"profileId", _player.AccountId}, {"forceCreate", true}});
    };
    EXPECT_EQ(signIn(other.Secret).Reason(), ReasonCode::ProfileMismatch);
    EXPECT_EQ(signIn(_player.AccountId).Reason(), ReasonCode::ProfileMissing);
    EXPECT_EQ(signIn("").Reason(), ReasonCode::InvalidCredentials);

    // An account id used as a token is just an unknown session and gets SessionExpired, whereas an
    // empty token counts as none at all and gets NoSession.
    other.Token = _player.AccountId;
    EXPECT_EQ(other.Try("player/attributes").Reason(), ReasonCode::SessionExpired);
    other.Token.clear();
    EXPECT_EQ(other.Try("player/attributes").Reason(), ReasonCode::NoSession);
    EXPECT_EQ(Attach(other, "thief@example.org").Reason(), ReasonCode::NoSession);
}

TEST_P(Accounts, OneAccountCannotSeeOrTouchAnothersThings) {
    const Json bird = HatchBird();
    const std::string egg = GiveEgg();

    ApiClient other = NewPlayer();
    EXPECT_TRUE(other.Items().empty());
    EXPECT_EQ(other.Run("client/OpenEgg", {{"itemId", egg}}), Refused("no such egg"));
    // The quotes must be taken as plain data. The answer equals the one for another player's egg,
    // so a caller can't learn from it whether an id exists.
    EXPECT_EQ(other.Run("client/OpenEgg", {{"itemId", "' OR ''='"}}), Refused("no such egg"));
    for (const char* script : {"client/ReRollBird", "client/ReleaseBird", "client/EquipBird"})
        EXPECT_TRUE(other.Run(script, {{"birdId", bird["id"]}}).contains("error_message")) << script;
    // The id sent along must not choose whose account is deleted. The checks below find the first
    // player's egg and bird untouched.
    other.Call("player/delete", {{"id", _player.AccountId}});

    EXPECT_EQ(_player.Items().at(0)["itemId"], egg);
    // Index 0 is the starter bird, so the hatched one is at 1. Comparing the whole object also
    // rules out a re-roll by the other player.
    EXPECT_EQ(_player.Birds().at(1), bird);
}

TEST_P(Accounts, ASessionEndsByLogoutAgeOrNewerSessions) {
    const auto reasonFor = [&](const std::string& token) {
        ApiClient client(_server.Url());
        client.Token = token;
        return client.Try("app/time").Reason();
    };
    const std::string first = _player.Token;
    // The second sign-in replaces the client's token but leaves the first session alive. Logging
    // out therefore ends only the newer one.
    _player.SignIn();
    _player.Call("auth/logout");
    EXPECT_EQ(reasonFor(_player.Token), ReasonCode::SessionExpired);
    EXPECT_EQ(reasonFor(first), 0);

    // Makes the existing sessions a second older, so that the first is clearly among the oldest
    // even if the new ones begin within the same millisecond. Eight further sign-ins must then
    // push it out.
    _server.Connect().Execute("UPDATE sessions SET created_at_ms = created_at_ms - 1000");
    for (int i = 0; i < 8; ++i)
        _player.SignIn();
    EXPECT_EQ(reasonFor(first), ReasonCode::SessionExpired);

    // 2,600,000,000 milliseconds are slightly more than 30 days, enough to end even the newest
    // session by age.
    _server.Connect().Execute("UPDATE sessions SET created_at_ms = created_at_ms - 2600000000");
    EXPECT_EQ(reasonFor(_player.Token), ReasonCode::SessionExpired);
}

TEST_P(Accounts, TheTokensSchemeIsReadInAnyCaseAndACallWithoutATokenIsRefusedAlike) {
    for (const char* scheme : {"Bearer", "bearer", "BEARER"}) {
        // The request is written by hand so that the test controls the spelling of the scheme.
        const std::string call =
            fmt::format("POST /v1/player/attributes HTTP/1.1\r\nAuthorization: {} {}\r\nContent-Length: 0\r\n\r\n",
                        scheme, _player.Token);
        EXPECT_EQ(_player.Send(call).Status, 200) << scheme;
    }
    ApiClient stranger(_server.Url());
    // The calls carry no arguments, so attachEmail lacks its address, for example. The missing
    // session has to be noticed before that.
    for (const char* operation : {"player/attributes", "script/run", "identity/attachEmail", "relay/join"})
        EXPECT_EQ(stranger.Try(operation).Reason(), ReasonCode::NoSession) << operation;
}

TEST_P(Accounts, AnEmailAddressRecoversItsAccountOnAnotherDevice) {
    EXPECT_EQ(Attach(_player, "nonsense").Reason(), ReasonCode::InvalidCredentials);
    EXPECT_EQ(Attach(_player, "pip@example.org", "short").Reason(), ReasonCode::InvalidCredentials);
    // Attached in mixed case but listed in lower case below. All later spellings must lead to this
    // one identity, both when another player tries to attach it and when signing in.
    ASSERT_EQ(Attach(_player, "Pip@Example.org").Reason(), 0);
    EXPECT_EQ(Attach(_player, "second@example.org").Reason(), ReasonCode::IdentityAlreadyAttached);
    EXPECT_EQ(_player.Call("identity/list")["identities"], Json({{"Email", "pip@example.org"}}));

    ApiClient phone = NewPlayer();
    EXPECT_EQ(Attach(phone, "PIP@example.org").Reason(), ReasonCode::IdentityTaken);
    // Without forceCreate an unknown address is refused and creates no account.
    EXPECT_EQ(phone.Try("auth/email", Credentials("pop@example.org")).Reason(), ReasonCode::ProfileMissing);
    EXPECT_EQ(phone.Try("auth/email", Credentials("pip@example.org", "wrong")).Reason(), ReasonCode::WrongPassword);
    // The phone already had an account of its own. Signing in by email switches it to the first
    // player's.
    const Json account = phone.Call("auth/email", Credentials("pip@EXAMPLE.org"));
    EXPECT_EQ(account["id"], _player.AccountId);
    EXPECT_EQ(account["emailAddress"], "pip@example.org");
}

TEST_P(Accounts, GuessingIsThrottledUntilTheWindowEnds) {
    const auto signIn = [&](std::string_view password) {
        Json request = Credentials("pip", password);
        request["forceCreate"] = true;
        return _player.Try("auth/universal", request).Reason();
    };
    ASSERT_EQ(signIn(Password), 0);
    // The first call creates the account and this one signs in to it, so a correct password is
    // accepted before any guess has been made.
    ASSERT_EQ(signIn(Password), 0);
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(signIn("a wrong guess"), ReasonCode::WrongPassword);
    // After five wrong guesses even the right password is turned away, so the reply no longer
    // tells whether a guess was correct.
    EXPECT_EQ(signIn(Password), ReasonCode::TooManyRequests);

    _server.Connect().Execute("UPDATE attempts SET expires_at = expires_at - 300");
    EXPECT_EQ(signIn(Password), 0);
}

TEST_P(Accounts, NamesAreFilteredAndAnOfflineNameOnlyFillsAGap) {
    // A refused name doesn't prevent signing in; it is left empty. The explicit rename below
    // reports InvalidName for the same text.
    EXPECT_EQ(_player.SignIn({{"player_name", "5h1t"}})["playerName"], "");
    EXPECT_EQ(_player.SignIn({{"player_name", "Offline"}})["playerName"], "Offline");
    // Two characters are too few and seventeen too many; the third name has an allowed length and
    // fails on its content.
    for (const char* name : {"ab", "seventeen letters", "5h1t"})
        EXPECT_EQ(_player.Try("player/updateName", {{"playerName", name}}).Reason(), ReasonCode::InvalidName) << name;
    EXPECT_EQ(_player.Call("player/updateName", {{"playerName", "Zoë's :bird"}})["playerName"], "Zoë's :bird");
    // "Offline" filled the empty name above but must not replace a chosen one.
    EXPECT_EQ(_player.SignIn({{"player_name", "Offline"}})["playerName"], "Zoë's :bird");
}

TEST_P(Accounts, DeletionRemovesEverythingAndFreesTheAddress) {
    ASSERT_EQ(Attach(_player, "pip@example.org").Reason(), 0);
    Report(TestAssets::Progress(9, TestAssets::GoldFlaps));
    HatchBird();
    _player.Call("player/delete");

    // No count can be negative, so a sum of zero proves each table empty. This works because the
    // fixture's player is the only account in the test.
    const auto rows = _server.Connect().SelectOne<int>(
        "SELECT (SELECT COUNT(*) FROM accounts) + (SELECT COUNT(*) FROM identities) + (SELECT COUNT(*) FROM sessions) "
        "+ (SELECT COUNT(*) FROM entities) + (SELECT COUNT(*) FROM items)");
    EXPECT_EQ(std::get<0>(*rows), 0);
    EXPECT_EQ(_player.Try("app/time").Reason(), ReasonCode::SessionExpired);
    EXPECT_EQ(_player.Try("auth/anonymous", {{"secret", _player.Secret}}).Reason(), ReasonCode::ProfileMissing);
    ApiClient next = NewPlayer();
    EXPECT_EQ(Attach(next, "pip@example.org").Reason(), 0);
}

TEST_P(Accounts, OldGamesAndGamesServicesAreTurnedAway) {
    const TestServer strict(Options({"--minimum-app-version=1.9.0"}));
    ApiClient client(strict.Url());
    const auto signIn = [&](Json version) {
        return client.Try("auth/anonymous", {{"secret", _player.Secret}, {"appVersion", version}}).Reason();
    };
    // Parts are compared as numbers, so 1.10.0 is newer than 1.9.0, and missing parts count as
    // zero, so 1.9 equals 1.9.0. No version at all is too old, while text that isn't a plain
    // version, or a number too large for 32 bits, is malformed.
    const std::pair<Json, int> versions[] = {{"1.8.12", ReasonCode::AppTooOld},
                                             {"0.99", ReasonCode::AppTooOld},
                                             {nullptr, ReasonCode::AppTooOld},
                                             {"1.9.0", 0},
                                             {"1.9", 0},
                                             {"2", 0},
                                             {"1.10.0", 0},
                                             {"1.9.0.1", 0},
                                             {"a.b.c", ReasonCode::MalformedRequest},
                                             {"1..9", ReasonCode::MalformedRequest},
                                             {"1.9.0 (218)", ReasonCode::MalformedRequest},
                                             {"v1.9.0", ReasonCode::MalformedRequest},
                                             {"1.-9", ReasonCode::MalformedRequest},
                                             {"99999999999", ReasonCode::MalformedRequest}};
    for (const auto& [version, reason] : versions)
        EXPECT_EQ(signIn(version), reason) << version;
    EXPECT_EQ(client.Try("auth/google", Credentials("player")).Reason(), ReasonCode::UnsupportedSignIn);
}

TEST_P(Accounts, NoSecretReachesTheLogOrTheDisk) {
    // Kept because signing in by email below gives the player another token, and both are searched
    // for.
    const std::string firstToken = _player.Token;
    ASSERT_EQ(Attach(_player, "pip@example.org").Reason(), 0);
    _player.Call("auth/email", Credentials("pip@example.org"));
    _player.Try("auth/email", Credentials("pip@example.org", "a mistyped password"));
    // The broken text after valid JSON makes parsing fail while the password is in the body, a
    // case in which an error message could quote its input.
    _player.Post("auth/email", Credentials("pip@example.org").dump() + "broken");
    const std::string files = _database->ReadFiles();
    // Proves that the files read really contain the stored password hash. Without it the searches
    // below could succeed on empty or unrelated data.
    ASSERT_TRUE(files.find("$argon2id$") != files.npos);

    // A failing statement is the likeliest way for a parameter to be logged.
    _server.Connect().Execute("DROP TABLE sessions");
    EXPECT_EQ(_player.Try("auth/email", Credentials("pip@example.org")).Reason(), ReasonCode::InternalError);
    const std::string log = _server.Log();
    // Likewise shows that the failure was logged, so the absence of secrets is not due to an empty
    // log.
    ASSERT_THAT(log, HasSubstr("auth/email failed"));
    EXPECT_THAT(log, Not(HasSubstr(_player.AccountId)));

    for (const std::string& secret :
         std::vector<std::string>{Password, "a mistyped password", _player.Secret, firstToken, _player.Token}) {
        EXPECT_THAT(log, Not(HasSubstr(secret)));
        EXPECT_EQ(files.find(secret), files.npos) << secret;
    }
}

} // namespace pw::server
