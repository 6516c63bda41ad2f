/*
 * Looks the key up with a single `find`, so a missing key gives the default and is never inserted.
 */
#pragma once

namespace pw::DictionaryExtensions {

template <class Map>
typename Map::mapped_type GetValueOrDefault(const Map& dict, const typename Map::key_type& key,
                                            typename Map::mapped_type defaultValue = {}) {
    const auto found = dict.find(key);
    return found != dict.end() ? found->second : defaultValue;
}

} // namespace pw::DictionaryExtensions
