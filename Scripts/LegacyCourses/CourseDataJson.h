/*
 * Holds a course's descriptive data and the par of each hole; the number of holes follows from
 * `HolePars`.
 */
#pragma once

#include "Platform/Core/Json.h"

namespace pw::legacy {

struct CourseDataJson {
    std::string Ident;
    std::string Name;
    std::string NameVariant;
    std::string Version;
    std::string Description;
    std::string Notes;
    std::vector<std::string> Music;
    int FrontTile = 0;
    int BackTile = 0;
    std::vector<std::string> BuxIdents;
    std::vector<std::string> Tips;
    int TotalPar = 0;
    std::vector<int> HolePars;

    int HoleCount() const { return static_cast<int>(HolePars.size()); }
    // `index` counts from 0, and the range is checked before the list is read. With pars {3, 0},
    // only index 0 is valid.
    bool IsHoleValid(int index) const { return index >= 0 && index < HoleCount() && HolePars[index] > 0; }

    static CourseDataJson FromJson(std::string_view json);
    static const JsonSchema<CourseDataJson>& Schema();
};

} // namespace pw::legacy
