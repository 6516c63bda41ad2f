// A link that opens the game may be any text at all: lobby invitations are read from it.

#include "Platform/Core/Exception.h"
#include "Scripts/UI/Multiplayer/LobbyLink.h"
#include "Tests/Fuzz/Fuzz.h"

using namespace pw;
using pw::fuzz::FuzzExpect;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string url(pw::fuzz::AsText({data, size}));
    try {
        LobbyLink::QueryOf(url);
        const LobbyLink link = LobbyLink::Parse(url);
        const LobbyLink again = LobbyLink::Parse(link.ToUrl());
        FuzzExpect(again.Language == link.Language && again.LobbyCode == link.LobbyCode,
                   "a link made from an accepted one reads the same");
    } catch (const ArgumentException&) {
    }
    return 0;
}
