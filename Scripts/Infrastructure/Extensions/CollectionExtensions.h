#pragma once

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/TypeName.h"

#include <optional>
#include <typeinfo>
#include <utility>

namespace pw::CollectionExtensions {

/// None, with a warning, if there is nothing to pick from.
inline std::optional<int> PickIndex(size_t count, const std::type_info& elementType) {
    if (count > 0)
        return Random::Range(0, static_cast<int>(count));
    Log::Warning("Collection is empty or null! Returning default value for {0}.", TypeName(elementType));
    return std::nullopt;
}

/// An empty list gives a warning and the zero value.
template <class List, class T = typename List::value_type>
T GetRandom(const List& list) {
    const auto index = PickIndex(list.size(), typeid(T));
    return index ? list[*index] : T{};
}

/// Like `GetRandom`, and removes the element.
template <class List, class T = typename List::value_type>
T TakeRandom(List& list) {
    const auto index = PickIndex(list.size(), typeid(T));
    if (!index)
        return T{};
    T taken = std::move(list[*index]);
    list.erase(list.begin() + *index);
    return taken;
}

template <class List>
void Shuffle(List& list) {
    if (list.size() < 2)
        Log::Warning("Cannot shuffle a collection with less than 2 items.");
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
        if (const int j = Random::Range(0, i + 1); j != i)
            std::swap(list[i], list[j]);
    }
}

} // namespace pw::CollectionExtensions
