/*
 * Builds an asset folder with a made-up world of 30 courses and 270 holes, and progress reports to
 * match. Both use the same course ids and holes per course, so a report refers to holes that exist
 * here.
 */
#include "Tests/ServerSupport/TestAssets.h"

#include "Tests/ServerSupport/TestServer.h"

#include <fmt/format.h>

namespace pw::server {

using rules::Json;

TestAssets::TestAssets() {
    // Has to come first: the list of holes written at the end replaces a file of the copied Data
    // folder.
    std::filesystem::copy(ShippedAssets() / "Data", Path() / "Data", std::filesystem::copy_options::recursive);

    Json world{{"id", "world"}, {"index", 0}, {"name", "WORLD"}};
    Json countedHoles;
    for (int index = 0; index < CourseCount; ++index) {
        const std::string id = fmt::format("course{}", index);
        Json course{{"id", id}, {"name", "COURSE"}};
        for (int hole = 0; hole < HolesPerCourse; ++hole) {
            const std::string file = fmt::format("{}.json", hole);
            // The hole files exist but are empty; the pars are in course.json.
            Write(fmt::format("Courses/World/{}/{}", id, file), "");
            course["holes"].push_back({{"file", file}, {"pars", {SuperFlaps, GoldFlaps, SilverFlaps, BronzeFlaps}}});
            countedHoles[id][std::to_string(hole)] = true;
        }
        Write(fmt::format("Courses/World/{}/course.json", id), course.dump());
        world["courses"].push_back(id);
    }
    Write("Courses/World/world.json", world.dump());
    Write("Data/SinglePlayerCoursesAndHoles.json", countedHoles.dump());
}

Json TestAssets::Progress(int holes, int flaps) {
    const Json result{
        {"lowest_flaps_mode_score", {{"flap_count", flaps}, {"star_rank", 0}, {"last_seen_star_rank", 0}}},
        {"race_mode_score", {{"finish_time", nullptr}, {"star_rank", 0}, {"last_seen_star_rank", 0}}},
        {"lowest_flaps_record", flaps},
        {"star_rank", 0}};
    // Starts as an object, so that no holes give an empty object and not null.
    Json courses = Json::object();
    for (int hole = 0; hole < holes; ++hole) {
        // Holes are counted across courses: hole 11 is in "course1" (11 / 9 = 1) under "2" (11 % 9
        // = 2).
        Json& course = courses[fmt::format("course{}", hole / HolesPerCourse)];
        course["has_found_ghost_hole"] = false;
        course["has_seen_unlock"] = false;
        course["hole_progress"][std::to_string(hole % HolesPerCourse)] = result;
    }
    return {{"course_progress", std::move(courses)}};
}

} // namespace pw::server
