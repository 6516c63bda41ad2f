/*
 * Takes in batches of analytics events and stores them. `StoreBatch` first reads the whole request
 * through the Read functions, which check as they go and throw an `ApiError` at the first bad
 * value. Only then does it write, one row for the batch and one for each event. The batch's id
 * decides whether the request is new or a repeat.
 */
#include "Server/Common/UnixTime.h"
#include "Server/Operations/Operations.h"

#include <fmt/format.h>

namespace pw::server {
namespace {

constexpr size_t MostEventsPerBatch = 100;
constexpr size_t MostMembers = 16;
// Counts bytes, not characters: in UTF-8 an é takes two, so 32 of them fill a name.
constexpr size_t MostNameBytes = 64;
constexpr size_t IdDigits = 32;
/// The year 3000, in Unix milliseconds.
constexpr std::int64_t LatestTime = 32'503'680'000'000;
// The upper bound for an ad's revenue and a purchase's amount, whatever the currency.
constexpr double MostMoney = 1e9;

// Being noreturn lets `ReadEvent` end in a call to this without returning a value.
[[noreturn]] void Malformed(const std::string& message) {
    throw ApiError(400, ReasonCode::MalformedRequest, message);
}

/// A batch id or an install id: what the game draws at random, and nothing that could be an account's id.
std::string ReadId(const Arguments& args, const char* key) {
    std::string id = args.Text(key);
    // Upper-case digits are refused, not converted, so an id has a single spelling and the
    // conflict check in `StoreBatch` can compare plain text.
    const bool isHex = std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    if (id.size() != IdDigits || !isHex)
        Malformed(fmt::format("'{}' must be {} lower-case hexadecimal digits.", key, IdDigits));
    return id;
}

std::string ReadName(const Arguments& args, const char* key) {
    std::string name = args.Text(key);
    if (name.empty() || name.size() > MostNameBytes)
        Malformed(fmt::format("'{}' must be text of 1 to {} bytes.", key, MostNameBytes));
    return name;
}

/// Texts under names, as the game's events and user attributes carry them.
Json ReadTexts(const Arguments& args, const char* key) {
    // Sixteen members pass and seventeen are refused. No members at all is fine and gives an empty
    // object, unlike an empty name, which is refused.
    const auto members = args.TextMembers(key);
    if (members.size() > MostMembers)
        Malformed(fmt::format("'{}' holds more than {} members.", key, MostMembers));
    Json texts = Json::object();
    for (const auto& [name, value] : members) {
        if (name.empty() || name.size() > MostNameBytes)
            Malformed(fmt::format("The names in '{}' must be text of 1 to {} bytes.", key, MostNameBytes));
        texts[name] = value;
    }
    return texts;
}

std::string ReadAdType(const Arguments& event) {
    std::string type = event.Text("adType");
    if (type != "interstitial" && type != "rewarded" && type != "banner")
        Malformed("'adType' must be interstitial, rewarded or banner.");
    return type;
}

struct Event {
    std::string Type;
    /// The game's name for a custom event, and the type for the others.
    std::string Name;
    // Unix milliseconds as the game reports them. The batch's received_at_ms comes from the
    // server's clock instead, so the two can disagree.
    std::int64_t OccurredAt;
    // The fields that belong to this type alone: the parameters of a custom event, or the details
    // of an ad or a purchase. Stored as JSON text.
    Json Data;
};

Event ReadEvent(const Arguments& event) {
    const std::string type = event.Text("type");
    const std::int64_t at = event.LongInteger("at", 0, LatestTime);
    // Only custom events carry a name of their own. The other two repeat the type there, so the
    // name column is filled for all three.
    if (type == "custom")
        return {type, ReadName(event, "name"), at, ReadTexts(event, "parameters")};
    // The nested braces become a JSON object, because each inner list is a pair that starts with a
    // string.
    if (type == "ad")
        return {type,
                type,
                at,
                {{"adType", ReadAdType(event)},
                 {"provider", event.Text("provider")},
                 {"adUnitName", event.Text("adUnitName")},
                 {"location", event.Text("location")},
                 {"revenue", event.Number("revenue", 0, MostMoney)}}};
    if (type == "purchase")
        return {type,
                type,
                at,
                {{"store", event.Text("store")},
                 {"currency", event.Text("currency")},
                 {"amount", event.Number("amount", 0, MostMoney)},
                 {"itemId", event.Text("itemId")},
                 {"category", event.Text("category")}}};
    Malformed("'type' must be custom, ad or purchase.");
}

// One bad event refuses the whole batch, since its exception leaves before any list is returned.
// Too many events give 413, while an empty list gives 400.
std::vector<Event> ReadEvents(const Arguments& args) {
    const std::vector<Arguments> given = args.Objects("events");
    if (given.size() > MostEventsPerBatch)
        throw ApiError(413, ReasonCode::RequestTooLarge,
                       fmt::format("A batch holds at most {} events.", MostEventsPerBatch));
    if (given.empty())
        Malformed("'events' must hold at least one event.");
    std::vector<Event> events;
    for (const Arguments& event : given)
        events.push_back(ReadEvent(event));
    return events;
}

/// Needs no session: events come before sign-in too, and belong to the device's install, not to an account. A batch
/// that is sent again, because its reply was lost, is stored once.
Reply StoreBatch(const Request& request, Connection& db) {
    // Everything is read before the first statement, so a malformed event cannot leave its batch
    // id taken and make a corrected retry look like a duplicate.
    const std::string batchId = ReadId(request.Args, "batchId");
    const std::string installId = ReadId(request.Args, "installId");
    const Json attributes = ReadTexts(request.Args, "attributes");
    const std::vector<Event> events = ReadEvents(request.Args);

    // RETURNING yields a row only when the insert happened. On a known id DO NOTHING yields none,
    // so one statement both tests and claims the id, with no gap between them for a second copy of
    // the request.
    const bool isNew = db.SelectOne<int>("INSERT INTO analytics_batches (id, install_id, attributes, received_at_ms) "
                                         "VALUES (:id, :install_id, :attributes, :now) "
                                         "ON CONFLICT (id) DO NOTHING RETURNING 1",
                                         batchId, installId, attributes.dump(), UnixMilliseconds())
                           .has_value();
    // A repeat is answered as a success, so the game can drop the batch. The id alone decides: the
    // events sent with it are not compared with the stored ones.
    if (!isNew)
        return {.Data = {{"stored", 0}, {"duplicate", true}}};
    // The index is stored as the sequence, from 0, which keeps the order within the batch even
    // when events share a time.
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& event = events[i];
        // The data is dumped without indentation, and bytes that are not valid UTF-8 become the
        // replacement character, where the default would throw.
        db.Execute("INSERT INTO analytics_events (batch_id, sequence, type, name, occurred_at_ms, data) "
                   "VALUES (:batch_id, :sequence, :type, :name, :occurred_at_ms, :data)",
                   batchId, static_cast<std::int64_t>(i), event.Type, event.Name, event.OccurredAt,
                   event.Data.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    return {.Data = {{"stored", events.size()}, {"duplicate", false}}};
}

} // namespace

void AddAnalyticsOperations(Routes& routes) {
    routes.AddOpenOperation("analytics/batch", StoreBatch);
}

} // namespace pw::server
