#pragma once

#include "Platform/Core/Json.h"
#include "Scripts/DataManagement/Birds/Bird.h"

namespace pw {

class ByteReader;
class ByteWriter;

/// What other peers learn of a player and their bird.
struct SkimmoBirdDetails {
    /// The key of these details in a connection payload.
    static constexpr const char* PayloadKey = "bird_details";

    std::string DisplayName;
    int TotalStars = 0;
    int PlayerLevel = 0;
    Bird BirdCosmetics;

    /// The details in a connection payload, or empty ones if it has none. Throws `JsonException` for wrong types.
    static SkimmoBirdDetails FromPayload(const Json& payload);
    static const JsonSchema<SkimmoBirdDetails>& Schema();

    /// Cuts off a name that is longer than any name field allows.
    void SetDisplayName(const std::string& name);

    std::string ToString() const;
    /// An empty bird is sent as the default one.
    void Write(ByteWriter& writer) const;
    static SkimmoBirdDetails Read(ByteReader& reader);

private:
    Bird CosmeticsOrDefault() const;
};

} // namespace pw
