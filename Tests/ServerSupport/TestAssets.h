#pragma once

#include "Scripts/Rules/DataFile.h"
#include "Tests/ServerSupport/TemporaryFolder.h"

namespace pw::server {

/// The shipped data files, with courses that no level designer will change: "course0" to "course29", nine holes each.
class TestAssets : public TemporaryFolder {
public:
    static constexpr int CourseCount = 30;
    static constexpr int HolesPerCourse = 9;
    /// Every hole's pars.
    static constexpr int SuperFlaps = 5, GoldFlaps = 10, SilverFlaps = 20, BronzeFlaps = 30;

    TestAssets();

    /// A "single_player_details", as the game writes it, in which the first `holes` holes took `flaps` each.
    /// It claims no rank at all, since the server must work them out.
    static rules::Json Progress(int holes, int flaps);
};

} // namespace pw::server
