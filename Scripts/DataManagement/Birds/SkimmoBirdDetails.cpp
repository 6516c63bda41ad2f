/*
 * Carries a player's public details between a JSON payload, memory and the wire. Payload details
 * are normalised on arrival, with the name cut to length and an empty bird replaced by the
 * default; writing makes the same replacement without altering the stored bird.
 */
#include "Scripts/DataManagement/Birds/SkimmoBirdDetails.h"

#include "Platform/Net/Wire.h"
#include "Scripts/Rules/PlayerName.h"

#include <QString>

namespace pw {

const JsonSchema<SkimmoBirdDetails>& SkimmoBirdDetails::Schema() {
    static const JsonSchema<SkimmoBirdDetails> schema{{"DisplayName", &SkimmoBirdDetails::DisplayName},
                                                      {"TotalStars", &SkimmoBirdDetails::TotalStars},
                                                      {"PlayerLevel", &SkimmoBirdDetails::PlayerLevel},
                                                      {"BirdCosmetics", &SkimmoBirdDetails::BirdCosmetics}};
    return schema;
}

SkimmoBirdDetails SkimmoBirdDetails::FromPayload(const Json& payload) {
    SkimmoBirdDetails details;
    if (const auto found = payload.find(PayloadKey); found != payload.end() && !found->is_null())
        ReadJson(*found, details);
    // ReadJson fills the field directly, so the name still has to pass through the length limit.
    details.SetDisplayName(details.DisplayName);
    // The host shows what its guests will read from the wire.
    details.BirdCosmetics = details.CosmeticsOrDefault();
    return details;
}

void SkimmoBirdDetails::SetDisplayName(const std::string& name) {
    QString text = QString::fromStdString(name).left(rules::MaxPlayerNameLength);
    // The limit counts UTF-16 units, and a character such as an emoji takes two. If the cut falls
    // between them, the lone first half is dropped, leaving the name one unit under the limit.
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    DisplayName = text.toStdString();
}

Bird SkimmoBirdDetails::CosmeticsOrDefault() const {
    return BirdCosmetics == Bird() ? Bird::DefaultBird : BirdCosmetics;
}

std::string SkimmoBirdDetails::ToString() const {
    return fmt::format("DisplayName:{0} TotalStars:{1} PlayerLevel:{2} BirdCosmetics:{3}", DisplayName, TotalStars,
                       PlayerLevel, BirdCosmetics.ToString());
}

void SkimmoBirdDetails::Write(ByteWriter& writer) const {
    writer.Write(DisplayName);
    writer.WriteFixed(TotalStars);
    writer.WriteFixed(PlayerLevel);
    writer.Write(CosmeticsOrDefault());
}

SkimmoBirdDetails SkimmoBirdDetails::Read(ByteReader& reader) {
    // The order must match Write and the order of the fields. Braces guarantee that the reads run
    // from left to right, which ordinary function arguments would not.
    return {reader.Read<std::string>(), reader.ReadFixed<int>(), reader.ReadFixed<int>(), reader.Read<Bird>()};
}

} // namespace pw
