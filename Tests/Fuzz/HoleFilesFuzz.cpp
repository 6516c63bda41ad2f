// Hole files come from level designers, and from anyone who sends one in: the game's own format, and the older JSON
// that `pellowick-holes import` reads.

#include "Platform/Core/Json.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Scripts/LegacyCourses/CourseDataJson.h"
#include "Scripts/LegacyCourses/LevelDataJson.h"
#include "Tests/Fuzz/Fuzz.h"

using namespace pw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = pw::fuzz::AsText({data, size});
    try {
        pw::fuzz::FuzzExpect(ParseHole("Fuzz", text) != nullptr, "a hole that reads has a definition");
    } catch (const HoleError&) {
    }
    if (text.starts_with('{')) {
        try {
            legacy::CourseDataJson::FromJson(text);
        } catch (const JsonException&) {
        }
        try {
            legacy::LevelDataJson::FromJson(text);
        } catch (const JsonException&) {
        }
    }
    return 0;
}
