/*
 * Fills a hole's tile and starts play from it. `Setup` stores pointers to the course and hole, so
 * both must outlive the tile, then draws the scenery once and the progress through
 * `OnAccountDetailsChanged`, which also runs on account changes while the tile is enabled. A press
 * goes through `OnSubmit`, which either leaves the next step to a running tutorial or hosts the
 * hole as a local match.
 */
#include "Scripts/UI/SinglePlayer/HoleSelectButton.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Colors/ColorConstants.h"
#include "Scripts/UI/SinglePlayer/LocalAccount.h"
#include "Scripts/UI/SinglePlayer/SinglePlayerMenuPanel.h"

namespace pw {

PW_QML_TYPE(HoleSelectButton)

namespace {

constexpr float NumberOffsetWithRecord = 15;
constexpr float NumberOffsetAlone = -20;

// In picture widths from one hole to the next, so that no two tiles of a course show the same view.
constexpr float BackStride = 0.23f;
constexpr float FrontStride = 0.37f;

} // namespace

void HoleSelectButton::SetMenuStackForGameRoundEnd() {
    SinglePlayerMenuPanel::ReturnTo(SinglePlayerPage::Holes);
}

void HoleSelectButton::StartHole(const Hole& hole, const Course& course) {
    LevelDatabase::UpdateLastPlayedData(course);
    SetMenuStackForGameRoundEnd();
    const auto details = SkimmoMatchDetails::CreateSinglePlayerLowestFlapsDetails(hole, course);
    ClientSessionManager::Singleton()->HostLocally(SkimmoSerialization::SerializeJObject(details));
}

void HoleSelectButton::Setup(const Course& course, const Hole& hole) {
    _courseData = &course;
    _holeData = &hole;
    // `Index` counts from 0, so index 0 is named "Hole1" and labelled 1.
    Object().SetName(fmt::format("Hole{0}", hole.Index + 1));
    _holeNumberText->SetText(std::to_string(hole.Index + 1));
    ShowScenery();
    OnAccountDetailsChanged();
}

void HoleSelectButton::ShowScenery() {
    _background->SetSprite(_courseData->Background);
    _parallaxBack->SetSprite(_courseData->BackParallax);
    _parallaxFront->SetSprite(_courseData->FrontParallax);

    // Both strips share the divisor of the narrower picture. With pictures 1036 and 2072 wide and
    // a span of 518 it is 2, so they are drawn 518 and 1036 wide. If either width is 0, each strip
    // goes by its own.
    const float narrowest = std::min(_parallaxBack->SpriteSize().X, _parallaxFront->SpriteSize().X);
    const auto place = [&](Image& strip, float stride) {
        const float shrink = (narrowest > 0 ? narrowest : strip.SpriteSize().X) / _parallaxSpan;
        strip.SetPixelsPerUnitMultiplier(shrink);
        // A little short of the full height, where the next copy's ground would show as a line.
        strip.SetSizeDelta({0, strip.SpriteSize().Y / strip.PixelsPerUnitMultiplier() - 2});
        // Hole index 3 in world index 2 shifts the back by 5 × 0.23 = 1.15 widths and the front by
        // 1.85.
        strip.SetTileOffset({stride * float(_holeData->Index + _courseData->WorldIndex), 0});
    };
    place(*_parallaxBack, BackStride);
    place(*_parallaxFront, FrontStride);
}

void HoleSelectButton::OnEnabled() {
    CustomButton::OnEnabled();
    SkimmoAccountDetails::AccountDetailsChangedEvent.Subscribe(this, &HoleSelectButton::OnAccountDetailsChanged);
}

void HoleSelectButton::OnDisabled() {
    CustomButton::OnDisabled();
    SkimmoAccountDetails::AccountDetailsChangedEvent.Unsubscribe(this);
}

void HoleSelectButton::OnAccountDetailsChanged() {
    const SkimmoSinglePlayerDetails* progress = LocalProgress();
    // The event can come before `Setup`, which sets both pointers together and then calls this
    // itself.
    if (!_courseData || !progress)
        return;
    const CourseDetails& course = progress->GetCourseDetails(_courseData->CourseID);
    const HoleDetails hole = course.GetHoleDetails(_holeData->Index);
    // Without a record the caption is hidden and the number moves from 15 to -20.
    const bool hasRecord = hole.LowestFlapsRecord() != HoleDetails::NoLowestFlaps;
    const SkimmoStarRankType rank = progress->GetClampedHoleRank(hole);

    _metricGroup->SetActive(hasRecord);
    _metricValueText->SetText(hasRecord ? std::to_string(hole.LowestFlapsRecord()) : "");
    ColorConstants::SetupLabelRank(*_metricValueText, rank);
    _holeNumberText->SetAnchoredPosition({0, hasRecord ? NumberOffsetWithRecord : NumberOffsetAlone});
    _starRankIcon->UpdateRank(rank);
    // The find is stored for the whole course, so the hole's own flag picks the tile that shows
    // it.
    _foundGhostHoleImage->SetActive(_holeData->HasGhostHole && course.HasFoundGhostHole);
}

void HoleSelectButton::OnSubmit() {
    CustomButton::OnSubmit();
    // A listener may start a tutorial, which then decides what follows.
    HoleButtonPressed.Raise(*_holeData);
    // The callback may be unset, so that is tested before the call. During a tutorial only the
    // return to the hole menu is prepared.
    if (MatchScreen::IsTutorialActive && MatchScreen::IsTutorialActive()) {
        SetMenuStackForGameRoundEnd();
        return;
    }
    HoleButtonActivated.Raise(*_holeData);
    StartHole(*_holeData, *_courseData);
}

} // namespace pw

#include "moc_HoleSelectButton.cpp"
