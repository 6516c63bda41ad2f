#include "Scripts/Services/Analytics/SkimmoAnalyticsManager.h"

#include <QString>
#include <cmath>

namespace pw {

namespace {

/// With a comma between each group of three digits, as in English.
std::string GroupThousands(std::string digits) {
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), 1, ',');
    return digits;
}

/// The C locale's digits and point, and never the device's: fmt applies a locale only when asked to with `L`.
std::string GroupedNumber(double value, int decimals) {
    const std::string magnitude = fmt::format("{0:.{1}f}", std::fabs(value), decimals);
    const size_t point = std::min(magnitude.find('.'), magnitude.size());
    const bool isZero = magnitude.find_first_not_of("0.") == std::string::npos;
    const std::string sign = value < 0 && !isZero ? "-" : "";
    return sign + GroupThousands(magnitude.substr(0, point)) + magnitude.substr(point);
}

} // namespace

std::string SkimmoAnalyticsManager::SanitizeInt(int value) {
    return GroupedNumber(value, 0);
}

std::string SkimmoAnalyticsManager::SanitizeCurrency(float value) {
    return GroupedNumber(value, 2);
}

std::string SkimmoAnalyticsManager::SanitizeDouble(double value) {
    std::string text = fmt::format("{0}", value);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string SkimmoAnalyticsManager::SanitizeBool(bool value) {
    return value ? "true" : "false";
}

std::string SkimmoAnalyticsManager::SanitizeRarity(PartRarity rarity) {
    switch (rarity) {
    case PartRarity::Common: return "common";
    case PartRarity::Rare: return "rare";
    case PartRarity::Epic: return "epic";
    case PartRarity::Legendary: return "legendary";
    }
    throw ArgumentOutOfRangeException(fmt::format("There is no rarity {0}.", static_cast<int>(rarity)), "rarity");
}

std::string SkimmoAnalyticsManager::SanitizeGameType(SkimmoGameType gameType) {
    switch (gameType) {
    case SkimmoGameType::Race: return "race";
    case SkimmoGameType::LowestFlaps: return "lowestFlaps";
    }
    throw ArgumentException(fmt::format("Game type not found: {0}", static_cast<int>(gameType)), "gameType");
}

std::string SkimmoAnalyticsManager::SanitizeIdString(const std::string& text) {
    // Blanks become hyphens before the trim, so that a blank at either end stays as a hyphen.
    return QString::fromStdString(text).toLower().replace(' ', '-').trimmed().toStdString();
}

std::string SkimmoAnalyticsManager::SanitizeEventNameForPlacementType(AnalyticsAdPlacementType placementType,
                                                                      std::string_view suffix) {
    return std::string(NameOf(placementType).value_or("")) + std::string(suffix);
}

} // namespace pw
