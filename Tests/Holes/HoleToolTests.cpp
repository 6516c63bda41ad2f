#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using testing::ContainsRegex;
using testing::HasSubstr;

/// Level ground at y = 10, the tee at 10 and the cup at 100.
const std::string Lawn = "ground 0,10 130,10\ntee 10\ncup 100\n";

/// What `pellowick-holes` printed, both streams; `succeeded` tells whether it exited with success.
std::string RunHoleTool(const std::string& arguments, bool* succeeded = nullptr) {
    const fs::path program = fs::canonical("/proc/self/exe").replace_filename("pellowick-holes");
    const std::string line = program.string() + " " + arguments + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        output += buffer.data();
    const int status = pclose(pipe);
    if (succeeded)
        *succeeded = status == 0;
    return output;
}

/// A course of one hole in a folder of its own, which `pellowick-holes` solves and verifies as a designer would.
class Course {
public:
    explicit Course(const std::string& hole, bool hasGhost = false) {
        std::string folder = (fs::temp_directory_path() / "pellowick-holes-XXXXXX").string();
        _folder = mkdtemp(folder.data());
        std::ofstream(_folder / "01.hole") << hole;
        std::ofstream(_folder / "course.json") << R"({"holes": [{"file": "01.hole", "pars": [1, 2, 3, 4])"
                                               << (hasGhost ? R"(, "ghost": true)" : "") << "}]}\n";
    }
    ~Course() { fs::remove_all(_folder); }

    /// What the tool printed; `succeeded` tells whether it passed every hole.
    std::string Run(const std::string& command, bool* succeeded = nullptr) const {
        return RunHoleTool(command + " --jobs 1 " + _folder.string(), succeeded);
    }

    std::string CourseFile() const {
        std::ifstream file(_folder / "course.json");
        return {std::istreambuf_iterator(file), {}};
    }
    void SetCourseFile(const std::string& text) const { std::ofstream(_folder / "course.json") << text; }
    void SetWay(const std::string& way) const { std::ofstream(_folder / "01.way") << way << "\n"; }

private:
    fs::path _folder;
};

TEST(HoleTool, ParsCountTheSwishAndAHoleWonWithoutAFlapIsRefused) {
    // One press off the ledge, and the bird drops into the cup fast enough to swish.
    const Course course("ground 0,50 20,50 24,49! 28,12! 100,12\ntee 10\ncup 60\n");
    bool solved = false;
    EXPECT_THAT(course.Run("solve", &solved), HasSubstr("0 flaps (1 pressed, and a swish)"));
    EXPECT_TRUE(solved);
    EXPECT_THAT(course.CourseFile(), HasSubstr(R"("pars": [0, 2, 4, 7])"));

    bool verified = true;
    EXPECT_THAT(course.Run("verify", &verified), HasSubstr("scores 0 flaps: make the hole ask for at least one"));
    EXPECT_FALSE(verified);
}

TEST(HoleTool, VerifyRefusesParsThatDoNotFollowTheScoredWay) {
    const Course course(Lawn);
    course.Run("solve");
    bool verified = false;
    course.Run("verify", &verified);
    EXPECT_TRUE(verified);

    // One more than the scored Superstar, as counting the presses of a swishing way would make it.
    std::string text = course.CourseFile();
    const size_t superstar = text.find("\"pars\": [") + 9;
    text[superstar] = static_cast<char>(text[superstar] + 1);
    course.SetCourseFile(text);
    EXPECT_THAT(course.Run("verify", &verified), HasSubstr("run 'solve'"));
    EXPECT_FALSE(verified);
}

TEST(HoleTool, AGhostCupNoHarderThanTheCupIsRefused) {
    const Course course(Lawn + "ghost 50\n", true);
    course.Run("solve");
    bool verified = true;
    EXPECT_THAT(course.Run("verify", &verified), HasSubstr("make the ghost cup the harder one"));
    EXPECT_FALSE(verified);
}

TEST(HoleTool, VerifyTellsWhetherTheBestWayUsesTheHolesIdea) {
    const std::pair<std::string, bool> cases[] = {
        {Lawn + "gravity 55,40 8x60 up strength 10\nbounds bottom -9 top 56\nidea gravity", true},
        {Lawn + "magnet 55,30 radius 80 strength 1\nidea magnet", true},
        {Lawn + "laser 55,10.8 up on 0.5s off 2s\nidea laser", true},
        // The way passes under a bumper that shades it from the beam.
        {Lawn + "laser 50,60 down off 0s\nshield 50,40 radius 3\nbounds bottom -17 top 82\nidea laser", true},
        {Lawn + "gravity 55,40 8x60 up strength 10\nidea gravity 110..120", false},
        {Lawn + "sticky 115..125\nidea sticky", false},
        // The way swishes into a cup on a moving box, and ends before it lands on the box.
        {"ground 0,30 40,30 44,29! 48,8! 130,8\ntee 10\nbox 90,14 16x6 corners 2 move 6,0 3s\ncup 90,20\nidea moving",
         true},
    };
    for (const auto& [hole, isUsed] : cases) {
        const Course course(hole + "\n");
        course.Run("solve");
        bool verified = !isUsed;
        EXPECT_THAT(course.Run("verify", &verified), HasSubstr(isUsed ? "using its idea" : "MISSING its idea")) << hole;
        EXPECT_EQ(verified, isUsed) << hole;
    }
}

TEST(HoleTool, AWayThatSlipsPastASweepingBeamJustAheadOrBehindItUsesTheLaser) {
    // A lighthouse turns in a cave, and the way climbs to the far shelf between its sweeps without coming near the
    // beam's line at any one moment. Turning the other way, and slowly, it never comes within a second of the bird.
    const std::string cave = "ground 0,50 6,44 24,44 42,14 118,14 126,46 152,46 162,62\n"
                             "ceiling 0,76 80,80 162,72\n"
                             "box 34,56 4x20 corners 2\n"
                             "box 130,54 4x14 corners 2\n"
                             "tee 14\n"
                             "cup 144 green 8 8\n"
                             "bounds bottom -9\n"
                             "idea laser\n";
    const std::pair<std::string, bool> cases[] = {{"40", true}, {"-20", false}};
    for (const auto& [spin, isUsed] : cases) {
        const Course course(cave + "group 84,46 spin " + spin + "\n    ball 84,46 4\n    laser 88.6,46 right off 0s\n");
        course.SetWay("cup -6 R93 -12 R6 -6 R18 -6 R72 -6 R61 B82");
        course.Run("solve");
        bool verified = !isUsed;
        EXPECT_THAT(course.Run("verify", &verified), HasSubstr(isUsed ? "using its idea" : "MISSING its idea")) << spin;
        EXPECT_EQ(verified, isUsed) << spin;
    }
}

/// Up into a tailwind over the sand, and out of it onto the green. The stored way lets go in the wind and presses
/// again, where holding on saves a flap.
const std::string Tailwind = "ground 0,30 8,24 28,24 44,10 170,10 180,34 212,34 224,54\n"
                             "gravity 100,38 110x14 right strength 30 colour blue\n"
                             "sand 46..168\n"
                             "tee 16\n"
                             "cup 197 green 15 13\n"
                             "idea gravity\n";
const std::string TailwindWay = "cup -6 R84 -6 R192 -6 R94 B31 R30";

TEST(HoleTool, SearchingAgainFindsAWayOneFlapCheaperThanTheStoredOne) {
    // The search gives up on birds that can no longer beat the stored way: the cheaper way presses as often as the
    // stored one scores, and swishes.
    const Course course(Tailwind);
    course.SetWay(TailwindWay);
    const std::string solved = course.Run("solve --again --seed 3");
    EXPECT_THAT(solved, HasSubstr("1 flap (2 pressed, and a swish) in 7.1 s"));
    // And how long the search took, for the table of passes.
    EXPECT_THAT(solved, ContainsRegex("; searched for [0-9.]+ (s|min)\n"));
}

TEST(HoleTool, PolishingFindsACheaperWayNearTheStoredOne) {
    const Course course(Tailwind);
    course.SetWay(TailwindWay);
    EXPECT_THAT(course.Run("solve"), HasSubstr("2 flaps (3 pressed, and a swish)"));
    EXPECT_THAT(course.Run("solve --polish 200"),
                HasSubstr("1 flap (2 pressed, and a swish) in 7.5 s, using its idea"));
    EXPECT_THAT(course.CourseFile(), HasSubstr(R"("pars": [1, 4, 7, 12])"));
    bool verified = false;
    course.Run("verify", &verified);
    EXPECT_TRUE(verified);
}

/// Two worlds of one course each, as `table` reads them: it takes their pars from course.json and their idea and
/// ghost lines from the hole files.
void WriteCampaign(const fs::path& folder, const std::array<int, 4>& superstars, const std::string& idea) {
    const auto write = [&](const std::string& world, int index, const std::array<int, 2>& pars) {
        fs::create_directories(folder / world / "Course");
        std::ofstream(folder / world / "world.json") << R"({"index": )" << index << R"(, "courses": ["Course"]})";
        std::ofstream(folder / world / "Course" / "course.json")
            << R"({"holes": [{"file": "01.hole", "pars": [)" << pars[0]
            << R"(, 3, 5, 9]}, {"file": "02.hole", "pars": [)" << pars[1] << ", 3, 5, 9]}]}";
        std::ofstream(folder / world / "Course" / "01.hole") << Lawn;
        std::ofstream(folder / world / "Course" / "02.hole") << Lawn << idea;
    };
    // Listed by their index, not their names.
    write("Zest", 0, {superstars[0], superstars[1]});
    write("Arid", 1, {superstars[2], superstars[3]});
}

TEST(HoleTool, TableGivesTheParsInTheOrderOfPlayAndWhatChanged) {
    std::string name = (fs::temp_directory_path() / "pellowick-table-XXXXXX").string();
    const fs::path folder = mkdtemp(name.data());
    WriteCampaign(folder / "before", {3, 1, 2, 2}, "");
    WriteCampaign(folder / "now", {1, 2, 3, 4}, "idea sticky\n");

    bool rises = false;
    const std::string output =
        RunHoleTool("table --check " + (folder / "now").string() + " --before " + (folder / "before").string(), &rises);
    EXPECT_TRUE(rises) << output;
    EXPECT_THAT(output, HasSubstr("### Zest: mean Superstar 1.50"));
    EXPECT_THAT(output, HasSubstr("### Arid: mean Superstar 3.50 (+2.00 on the world before)"));
    EXPECT_THAT(output, HasSubstr("| Course | 1 | 2 | 1.50 | 1.00 | 2.00 |"));
    EXPECT_THAT(output, HasSubstr("over 4 holes: 1.00"));
    EXPECT_THAT(output, HasSubstr("### Holes changed: 4"));
    EXPECT_THAT(output, HasSubstr("| Zest/Course/01 | 3 3 5 9 → 1 3 5 9 |  |  |"));
    EXPECT_THAT(output, HasSubstr("| Zest/Course/02 | 1 3 5 9 → 2 3 5 9 | none → `idea sticky` |  |"));
    EXPECT_THAT(output, HasSubstr("The campaign rises."));

    // The earlier campaign falls in its first course, stands still in its second, and its worlds ask the same.
    const std::string earlier = RunHoleTool("table --check " + (folder / "before").string(), &rises);
    fs::remove_all(folder);
    EXPECT_FALSE(rises);
    EXPECT_THAT(earlier, HasSubstr("FAULT: Zest/Course closes no harder than it opens"));
    EXPECT_THAT(earlier, HasSubstr("FAULT: Arid/Course closes no harder than it opens"));
    EXPECT_THAT(earlier, HasSubstr("FAULT: Arid asks 2.00 flaps a hole, not 0.5 more than the world before it (2.00)"));
    EXPECT_THAT(earlier, HasSubstr("FAULT: the Superstar rises too little with the order of play"));
}

} // namespace
