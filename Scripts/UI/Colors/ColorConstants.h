/*
 * Holds the fixed colours for ranks, halftones and locked or scoreless text, and declares the
 * functions that pick among them by star rank. The constants are `inline constexpr`, so every file
 * that includes them shares one definition.
 */
#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/Rules/StarRank.h"

namespace pw::ColorConstants {

// Written as red, green, blue: 0xDF9A4C is 223, 154, 76.
inline constexpr Color BronzeRank = Color::Rgb(0xDF9A4C);
inline constexpr Color SilverRank = Color::Rgb(0xC3C4E6);
inline constexpr Color GoldRank = Color::Rgb(0xFFE259);
inline constexpr Color SuperstarRankYellow = Color::Rgb(0xFFE9AC);
inline constexpr Color SuperstarRankPink = Color::Rgb(0xFF00FF);
inline constexpr Color HalftoneDefault = Color::Rgb(0x12314C);
inline constexpr Color HalftoneLocked = Color::Rgb(0x3C4147);
inline constexpr Color LockedText = Color::Rgb(0xA8B4C0);
inline constexpr Color LockedStarRankIcon = Color::Rgb(0x444A51);
inline constexpr Color GhostHoleText = Color::Rgb(0x999999);
inline constexpr Color NoStarScoreText = Color::Rgb(0x22CEFF);

// Must stay below the two colours it is built from.
inline constexpr TextGradient SuperstarRankGradient{SuperstarRankYellow, SuperstarRankYellow, SuperstarRankPink,
                                                    SuperstarRankPink};

/// White for no rank, and for the superstar, which has a gradient instead.
Color GetStarRankColor(rules::SkimmoStarRankType starRank);
// Empty for every rank but Super.
std::optional<TextGradient> GetStarRankGradient(rules::SkimmoStarRankType starRank);
// Replaces both colour and gradient, so a label can be used again for another rank.
void SetupLabelRank(Label& label, rules::SkimmoStarRankType rank);

} // namespace pw::ColorConstants
