#pragma once

#include "Platform/Core/Exception.h"
#include "Platform/Core/Lifetime.h"

#include <fmt/format.h>
#include <map>

namespace pw {

/// Finds a terrain piece's `T` by the id that a stuck bird's position carries. An entry lapses with its piece.
template <class T>
class TerrainRegistry {
public:
    /// Throws if another piece has the id, and that one keeps it.
    void Add(int terrainId, T& piece) {
        Ref<T>& entry = _pieces[terrainId];
        if (entry)
            throw ArgumentException(fmt::format("Two terrain pieces have the id {0}.", terrainId), "terrainId");
        entry = &piece;
    }

    T* TryGet(int terrainId) const {
        const auto found = _pieces.find(terrainId);
        return found == _pieces.end() ? nullptr : found->second.Get();
    }

private:
    std::map<int, Ref<T>> _pieces;
};

} // namespace pw
