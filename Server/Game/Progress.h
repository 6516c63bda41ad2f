#pragma once

#include "Server/Api/Arguments.h"
#include "Server/Game/Account.h"
#include "Server/Game/Content.h"

namespace pw::server {

/// A player's single-player results. They only ever improve.
class Progress {
public:
    static Progress Load(const Account& player);

    /// Takes in a game's "single_player_details", saves, and pays what is newly earned. Returns the rewards paid.
    Json MergeAndPay(Account& player, const Content& content, const Arguments& details);

    /// As the game reads it.
    Json Write() const;

private:
    struct Hole {
        int Flaps = rules::NoLowestFlaps;
        rules::SkimmoStarRankType Rank{};
        rules::SkimmoStarRankType LastSeenRank{};

        bool operator==(const Hole&) const = default;
    };

    struct Course {
        bool HasFoundGhostHole = false;
        bool HasSeenUnlock = false;
        std::map<int, Hole> Holes;

        bool operator==(const Course&) const = default;
    };

    static void MergeCourse(Course& course, const rules::CourseRecord& record, const Arguments& reported);
    int CountHolesImprovedSince(Progress before) const;
    rules::Standings Standings() const;
    void Save(Account& player) const;

    std::map<std::string, Course> _courses;
};

/// The ids of the tutorials that the player has completed, in the order first reported.
std::vector<std::string> LoadCompletedTutorials(const Account& player);
/// Returns the whole list.
std::vector<std::string> AddCompletedTutorials(Account& player, const std::vector<std::string>& ids);

} // namespace pw::server
