/*
 * Builds and reads web links that carry a language and a lobby code in their query. Parsing cuts
 * out the query, splits it into unique keys with values and demands both known keys; each failure
 * ends in the same exception type.
 */
#include "Scripts/UI/Multiplayer/LobbyLink.h"

#include "Platform/Core/Exception.h"

namespace pw {

namespace {

constexpr const char* WebHost = "https://pellowick.example";

[[noreturn]] void Refuse(const std::string& reason) {
    throw ArgumentException("This is no lobby link: " + reason + ".");
}

std::map<QString, std::string> ParseQuery(const std::string& query) {
    std::map<QString, std::string> values;
    for (const QString& entry : QString::fromStdString(query).split('&')) {
        const QStringList pieces = entry.split('=');
        // Splitting keeps empty pieces, so "lobby=" passes with an empty value, while a bare
        // "lobby" or an empty query is refused.
        if (pieces.size() < 2)
            Refuse("an entry has no value");
        // `emplace` does not overwrite, so a repeated key shows up as a failed insertion.
        if (!values.emplace(pieces[0], pieces[1].toStdString()).second)
            Refuse("a key occurs twice");
    }
    return values;
}

} // namespace

std::string LobbyLink::QueryOf(const std::string& url) {
    const QStringList pieces = QString::fromStdString(url).split('?');
    if (pieces.size() < 2)
        Refuse("it has no query");
    return pieces[1].toStdString();
}

LobbyLink LobbyLink::Parse(const std::string& url) {
    const auto values = ParseQuery(QueryOf(url));
    // Further keys are ignored, but without this check `at` would throw a different exception.
    if (!values.contains("lang") || !values.contains("lobby"))
        Refuse("it needs both 'lang' and 'lobby'");
    return {.Language = values.at("lang"), .LobbyCode = values.at("lobby")};
}

std::string LobbyLink::ToUrl() const {
    return WebHost + fmt::format("/game?lang={0}&lobby={1}", Language, LobbyCode);
}

} // namespace pw
