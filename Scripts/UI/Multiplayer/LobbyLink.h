#pragma once

#include <string>

namespace pw {

/// An invitation to a lobby, as a web link.
struct LobbyLink {
    /// The sharer's language code.
    std::string Language;
    /// As the link spells it: the join decides whether a lobby has it. Empty in a link that leads nowhere.
    std::string LobbyCode;

    /// Looks only at the query. Throws `ArgumentException` for a malformed one.
    static LobbyLink Parse(const std::string& url);
    /// What lies between the first "?" and the next, if any. Throws `ArgumentException` without a "?".
    static std::string QueryOf(const std::string& url);

    std::string ToUrl() const;
};

} // namespace pw
