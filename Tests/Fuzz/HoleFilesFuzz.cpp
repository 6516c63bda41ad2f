// Hole files come from level designers, and from anyone who sends one in: the game's own format, and the older JSON
// that `pellowick-holes import` reads. A hole that reads is built and stepped once, as loading it in the game would.

#include "Platform/Core/Json.h"
#include "Platform/Physics/Physics2D.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleBuilder.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Scripts/LegacyCourses/CourseDataJson.h"
#include "Scripts/LegacyCourses/LevelDataJson.h"
#include "Tests/Fuzz/Fuzz.h"
#include "Tests/Fuzz/FuzzEngine.h"

using namespace pw;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pw::fuzz::FuzzEngine::Instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = pw::fuzz::AsText({data, size});
    std::shared_ptr<const HoleDefinition> hole;
    try {
        hole = ParseHole("Fuzz", text);
    } catch (const HoleError&) {
    }
    if (hole) {
        WorldObject& level = BuildHole(hole);
        Physics2D::Step(1.0f / 60);
        level.Destroy();
        pw::fuzz::FuzzEngine::Step();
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
