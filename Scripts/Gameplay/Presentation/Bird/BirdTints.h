#pragma once

#include "Platform/Core/Color.h"

#include <optional>
#include <span>
#include <string_view>

/// The colours that the values of a palette stand for, from Data/BirdTints.json.
namespace pw::BirdTints {

/// None for a value that the file does not have.
std::optional<Color> Find(int value);

/// The colour at `index` of a palette's values, wrapping round. An empty palette stands for the default one.
std::optional<Color> OfPalette(std::span<const int> tints, size_t index);

/// A slot with "tint" in its name takes the colour that its last character counts to, from 1. Any other has none.
std::optional<Color> OfSlot(std::span<const int> tints, std::string_view slotName);

} // namespace pw::BirdTints
