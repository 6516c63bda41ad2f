/*
 * Checks what reported progress earns and what the server keeps of it. Progress arrives at sign-in
 * or through a report, is merged with the stored record, and pays only for what is new. The reward
 * amounts are powers of ten, so each expected balance can be read as a list of the rewards paid.
 */
#include "Tests/Server/ServerTest.h"

namespace pw::server {

ON_BOTH_DATABASES(Progress);

TEST_P(Progress, OfflineHolesArePaidAtSignInAndOnlyOnce) {
    Json details = TestAssets::Progress(10, TestAssets::SilverFlaps);
    details["course_progress"]["course0"]["has_found_ghost_hole"] = true;
    const Json offline{{"single_player_details", details}};

    const Json account = _player.SignIn(offline);
    // A silver hole also earns the bronze reward, so ten pay 10 × 11 = 110, beside 10,000 for the
    // course and 1,000,000 for the ghost. Bronze alone gives experience: 10 × 10 = 100, which
    // reaches level 3.
    EXPECT_EQ(account["currency"]["Bux"]["balance"], 1'010'110) << "a ghost, a bronze course and ten silver holes";
    EXPECT_EQ(account["experiencePoints"], 100);
    EXPECT_EQ(account["experienceLevel"], 3);
    const Json pool = _player.Call("entity/singleton", {{"entityType", "parts_pool"}})["data"];
    EXPECT_EQ(pool["robin/body"], "discovered");
    // The level 2 reward lists this part as discovered too, but that must not lower a part already
    // collected.
    EXPECT_EQ(pool["canary-a/wings"], "collected");

    EXPECT_EQ(_player.SignIn(offline), account);
    EXPECT_EQ(Report(details), Json::array());
    EXPECT_EQ(Report(account["single_player_details"]), Json::array());
    EXPECT_EQ(_player.Items().size(), 2u) << "an egg for each level";
}

TEST_P(Progress, AReportKeepsTheBestOfBothAndIsNotBelievedAboutRanks) {
    EXPECT_EQ(Report(TestAssets::Progress(1, TestAssets::BronzeFlaps)), Json::parse(R"([{"xp": 10, "bux": 1}])"));
    // Only hole 0 counts: the unknown course, the huge record and hole 9 are dropped. Its claimed
    // rank of 4 is worked out again from 20 flaps as 2, silver. Bronze was paid before, so 10 Bux
    // remain.
    EXPECT_EQ(Report(Json::parse(R"({"course_progress": {
        "no such course": {"has_found_ghost_hole": true, "hole_progress": {"0": {"lowest_flaps_record": 1}}},
        "course0": {"has_seen_unlock": true, "hole_progress": {
            "0": {"lowest_flaps_mode_score": {"flap_count": 20, "star_rank": 4, "last_seen_star_rank": 4},
                  "star_rank": 4},
            "1": {"lowest_flaps_record": 2147483647, "star_rank": 3},
            "9": {"lowest_flaps_record": 1}}}}})")),
              Json::parse(R"([{"xp": 0, "bux": 10}])"));
    // 99 flaps are worse than the stored 20 and change nothing.
    EXPECT_EQ(Report(TestAssets::Progress(1, 99)), Json::array());

    EXPECT_EQ(_player.SignIn()["single_player_details"], Json::parse(R"({"course_progress": {"course0": {
        "has_found_ghost_hole": false, "has_seen_unlock": true, "hole_progress": {"0": {
            "lowest_flaps_mode_score": {"flap_count": 20, "star_rank": 2, "last_seen_star_rank": 2},
            "race_mode_score": {"finish_time": null, "star_rank": 0, "last_seen_star_rank": 0},
            "lowest_flaps_record": 20, "star_rank": 2}}}}})"));
}

TEST_P(Progress, SuperRewardsWaitForThe270thHoleAndComeOnce) {
    Report(TestAssets::Progress(269, TestAssets::SuperFlaps));
    // Each hole pays 1 + 10 + 100, with the super 1000 held back. At nine holes a course, 269
    // holes complete 29 courses.
    EXPECT_EQ(Bux(), 269 * 111 + 29 * 10'000);

    const Json everything{{"single_player_details", TestAssets::Progress(270, TestAssets::SuperFlaps)}};
    _player.SignIn(everything);
    _player.SignIn(everything);
    // The last hole releases the super rewards for all holes and courses together. The second
    // sign-in adds nothing.
    EXPECT_EQ(Bux(), 270 * 1111 + 30 * 110'000);
}

TEST_P(Progress, TutorialsAccumulate) {
    _player.Run("client/ReportTutorialProgress", {{"tutorials", Json::array({"b", "c"})}});
    _player.Run("client/ReportTutorialProgress", {{"tutorials", Json::array({"a", "b", "a"})}});
    // A string in place of the array adds nothing.
    _player.Run("client/ReportTutorialProgress", {{"tutorials", ""}});

    Json flood;
    for (int id = 0; id < 1000; ++id)
        flood.push_back(std::to_string(id));
    EXPECT_EQ(_player.Run("client/ReportTutorialProgress", {{"tutorials", flood}}), Refused("too many tutorials"));
    // New ids follow the old in order of arrival, without duplicates. None of the refused thousand
    // was kept.
    EXPECT_EQ(_player.SignIn()["tutorial_progress"]["completed"], Json::array({"b", "c", "a"}));
}

} // namespace pw::server
