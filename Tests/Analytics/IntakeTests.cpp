/*
 * Sends analytics batches to a running test server through an API client that has no session, then
 * opens its own database connection to see what was really written. Small builders make valid
 * batches and events, and the refusal test spoils one detail at a time, so each answer can be tied
 * to one rule. The two tests cover both sides of the intake: a valid batch is stored exactly once,
 * and a refused one leaves no trace. Both run against SQLite and again against PostgreSQL.
 */
#include "Tests/Server/ServerTest.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace pw::server {
namespace {

using testing::HasSubstr;

constexpr const char* InstallId = "0123456789abcdef0123456789abcdef";

Json Custom(std::string name, Json parameters = Json::object()) {
    return {
        {"type", "custom"}, {"at", 1798286400000}, {"name", std::move(name)}, {"parameters", std::move(parameters)}};
}

// Builds a batch that has all the top-level fields. The refusal test starts from this shape and
// removes or replaces a part.
Json Batch(const std::string& id, Json events) {
    return {{"batchId", id},
            {"installId", InstallId},
            {"attributes", {{"CustomUserId", "pip"}}},
            {"events", std::move(events)}};
}

// Pads the number with zeros to 32 lower-case hexadecimal digits, the form the server accepts: 1
// becomes thirty-one zeros and a 1. The same number gives the same id, which is how a test sends a
// batch again on purpose.
std::string NewBatchId(int n) {
    return fmt::format("{0:032x}", n);
}

/// Sends what a device sends: no session.
class Intake : public ServerTest {
protected:
    // Counts rows in the events table for true and in the batches table for false. COUNT(*) yields
    // one row even for an empty table, so there is a value to unwrap.
    int Count(bool events) const {
        Connection db = _server.Connect();
        return std::get<0>(events ? db.SelectOne<int>("SELECT COUNT(*) FROM analytics_events").value()
                                  : db.SelectOne<int>("SELECT COUNT(*) FROM analytics_batches").value());
    }

    // Takes its address from the fixture's server, which must therefore exist before this member
    // is initialised.
    ApiClient _device{_server.Url()};
};

// The lambda gives each test a readable suffix, Sqlite or Postgres, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Server, Intake, testing::Values(DatabaseKind::Sqlite, DatabaseKind::Postgres),
                         [](const auto& info) { return info.param == DatabaseKind::Sqlite ? "Sqlite" : "Postgres"; });

// Checks repeats both in sequence and in parallel, because a server that only looked for the id
// before inserting could pass the first and still store twice in the second.
TEST_P(Intake, StoresABatchOnceHoweverOftenAndAtOnceItComes) {
    const Json first = Batch(NewBatchId(1), {Custom("PlayerCompletedLevel", {{"hole", "3"}}),
                                             {{"type", "ad"},
                                              {"at", 1798286400001},
                                              {"adType", "interstitial"},
                                              {"provider", "Pellowick"},
                                              {"adUnitName", "between_holes"},
                                              {"location", "Hole"},
                                              {"revenue", 0}},
                                             {{"type", "purchase"},
                                              {"at", 1798286400002},
                                              {"store", "TestStore"},
                                              {"currency", "EUR"},
                                              {"amount", 4.99},
                                              {"itemId", "bux_pack_1"},
                                              {"category", "consumable"}}});
    // The first sending stores its three events. The repeat is answered as a success with nothing
    // stored, not as an error.
    EXPECT_EQ(_device.Call("analytics/batch", first), Json({{"stored", 3}, {"duplicate", false}}));
    EXPECT_EQ(_device.Call("analytics/batch", first), Json({{"stored", 0}, {"duplicate", true}}));

    const Json second = Batch(NewBatchId(2), {Custom("PlayerJoinedFriendlyMatch")});
    std::vector<std::jthread> devices;
    std::atomic<int> stored = 0;
    // Each thread makes its own client, so the four requests share no connection object. They
    // share only the batch, which they read, and the atomic sum.
    for (int device = 0; device < 4; ++device)
        devices.emplace_back(
            [&] { stored += ApiClient(_server.Url()).Call("analytics/batch", second).at("stored").get<int>(); });
    // Destroying a jthread joins it, so the sum is final before it is read below. Without this the
    // check would race with the requests.
    devices.clear();
    EXPECT_EQ(stored, 1);

    // Two ids were sent, with three events in the first and one in the second, so 2 batches and 3
    // + 1 = 4 events must remain after six requests.
    EXPECT_EQ(Count(false), 2);
    EXPECT_EQ(Count(true), 4);
    const auto [install, attributes] =
        _server.Connect()
            .SelectOne<std::string, std::string>("SELECT install_id, attributes FROM analytics_batches WHERE id = :id",
                                                 NewBatchId(1))
            .value();
    EXPECT_EQ(install, InstallId);
    // The attributes are compared as exact text, so storage that reformats the JSON, for example
    // with a space after the colon, fails here on either database.
    EXPECT_EQ(attributes, R"({"CustomUserId":"pip"})");
}

TEST_P(Intake, RefusesWhatIsNotABatchWithAClearErrorAndStoresNothing) {
    using namespace ReasonCode;
    // Nearly all cases share this id. That works only because a refused batch must not claim it,
    // which the last check of the test confirms.
    const std::string id = NewBatchId(1);
    const auto many = [](int count, const Json& each) { return Json(std::vector<Json>(count, each)); };
    const Json ad{{"type", "ad"},          {"at", 0},           {"adType", "rewarded"}, {"provider", "Pellowick"},
                  {"adUnitName", "video"}, {"location", "Bux"}, {"revenue", 0.5}};
    // Makes a batch of one ad event that is valid except for the given field.
    const auto adWith = [&](const char* key, Json value) {
        Json changed = ad;
        changed[key] = std::move(value);
        return Batch(id, {changed});
    };
    const auto without = [&](const char* key) {
        Json batch = Batch(id, {Custom("Event")});
        batch.erase(key);
        return batch;
    };
    // Seventeen entries, one more than the 16 allowed. The same object serves for an event's
    // parameters and for a batch's attributes.
    Json tooManyParameters = Json::object();
    for (int n = 0; n < 17; ++n)
        tooManyParameters[fmt::format("p{0}", n)] = "v";
    // Each case pairs a body with the expected reason and a fragment of the message. Several sit
    // one step past a limit: 101 events for 100, a name of 65 characters for 64, an id of 33
    // digits for 32. The upper-case id has the right length, so it is refused for its letters
    // alone.
    const struct {
        Json Body;
        int Reason;
        const char* Message;
    } cases[] = {
        {without("batchId"), MalformedRequest, "'batchId'"},
        {without("installId"), MalformedRequest, "'installId'"},
        {without("events"), MalformedRequest, "'events' must hold at least one"},
        {Batch("0123456789ABCDEF0123456789ABCDEF", {Custom("Event")}), MalformedRequest, "hexadecimal"},
        {Batch(id + "0", {Custom("Event")}), MalformedRequest, "'batchId' must be 32"},
        {Batch(id, Json::array()), MalformedRequest, "at least one"},
        {Batch(id, {"Event"}), MalformedRequest, "'events' must be an array of objects"},
        {Batch(id, many(101, Custom("Event"))), RequestTooLarge, "at most 100 events"},
        {Batch(id, {{{"type", "login"}, {"at", 0}}}), MalformedRequest, "'type' must be custom, ad or purchase"},
        {Batch(id, {{{"type", "custom"}, {"at", 0}}}), MalformedRequest, "'name'"},
        {Batch(id, {Custom(std::string(65, 'a'))}), MalformedRequest, "'name' must be text of 1 to 64"},
        {Batch(id, {Custom("Event", tooManyParameters)}), MalformedRequest, "'parameters' holds more than 16"},
        {Batch(id, {Custom("Event", {{"hole", 3}})}), MalformedRequest, "'parameters' must be text"},
        {Batch(id, {Custom("Event", {{"hole", std::string(257, '3')}})}), MalformedRequest,
         "'parameters' must be text"},
        {Batch(id, {Custom("Event", {{"", "3"}})}), MalformedRequest, "names in 'parameters'"},
        {Batch(id, {Custom("Event", {{"nested", {{"a", "b"}}}})}), MalformedRequest, "'parameters'"},
        {adWith("at", -1), MalformedRequest, "'at'"},
        {adWith("at", 1.5), MalformedRequest, "'at'"},
        {adWith("adType", "popup"), MalformedRequest, "'adType' must be interstitial, rewarded or banner"},
        {adWith("revenue", -0.01), MalformedRequest, "'revenue'"},
        {adWith("revenue", "0.5"), MalformedRequest, "'revenue'"},
        {adWith("provider", nullptr), MalformedRequest, "'provider'"},
        {Batch(id, {{{"type", "purchase"}, {"at", 0}, {"store", "TestStore"}}}), MalformedRequest, "'currency'"},
    };
    for (const auto& [body, reason, message] : cases) {
        // The body is cut to 300 characters because the case with 101 events would otherwise flood
        // the failure output.
        SCOPED_TRACE(body.dump().substr(0, 300));
        const ApiReply reply = _device.Try("analytics/batch", body);
        EXPECT_EQ(reply.Reason(), reason);
        // The body must repeat the reply's own status. The default of -1 makes a missing field
        // fail the comparison.
        EXPECT_EQ(reply.Body.value("status", -1), reply.Status);
        EXPECT_THAT(reply.Body.value("status_message", ""), HasSubstr(message));
    }
    Json attributes = tooManyParameters;
    Json batch = Batch(id, {Custom("Event")});
    batch["attributes"] = attributes;
    EXPECT_THAT(_device.Try("analytics/batch", batch).Body.value("status_message", ""),
                HasSubstr("'attributes' holds more than 16"));
    // The text values alone come to 20,000 times 200, or 4,000,000 characters. It goes through
    // Post as ready-made text, as does the next body, which is cut off inside 100 open arrays and
    // could not be built as a Json value.
    const std::string huge = Batch(id, many(20'000, Custom("Event", {{"text", std::string(200, 'a')}}))).dump();
    EXPECT_EQ(_device.Post("analytics/batch", huge).Reason(), RequestTooLarge);
    EXPECT_EQ(_device.Post("analytics/batch", "{\"events\": " + std::string(100, '[')).Reason(), MalformedRequest);

    EXPECT_EQ(Count(false), 0);
    EXPECT_EQ(Count(true), 0);
    // The id used by the refused batches is still free: had one of them been recorded, this would
    // count as a duplicate and store 0.
    EXPECT_EQ(_device.Call("analytics/batch", Batch(id, {Custom("Event")})).at("stored"), 1);
}

} // namespace
} // namespace pw::server
