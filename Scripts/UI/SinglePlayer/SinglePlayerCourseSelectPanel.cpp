/*
 * Shows one world's courses as a row of tiles and has new unlocks and stars play on them. The
 * world comes from the selection event, or from the database when the page enters without one, and
 * SetupButtons turns it into tiles. A polling coroutine started in OnStarted asks the tiles for
 * pending animations, and holds back while another presentation is busy. The sequences built here
 * have the panel as their target, so leaving or disabling the page can complete them together.
 */
#include "Scripts/UI/SinglePlayer/SinglePlayerCourseSelectPanel.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/DataManagement/Account/SkimmoAccountDetails.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/UI/LevelUp/LevelUpMenu.h"
#include "Scripts/UI/SinglePlayer/CourseSelectButton.h"
#include "Scripts/UI/SinglePlayer/PlayerInfo/PlayerInfoUI.h"
#include "Scripts/UI/SinglePlayer/SuperStarUnlockMenu.h"
#include "Scripts/UI/SinglePlayer/WorldSelectButton.h"

namespace pw {

PW_QML_TYPE(SinglePlayerCourseSelectPanel)

namespace {

constexpr float PollInterval = 0.05f;

const World& LastPlayedWorld() {
    const std::string& id = LevelDatabase::LastPlayedWorldID;
    if (const World* world = LevelDatabase::TryGetWorld(id))
        return *world;
    throw MissingReferenceException("Could not find location from LevelDatabase's LastPlayedWorldID '" + id + "'.");
}

} // namespace

void SinglePlayerCourseSelectPanel::OnEnabled() {
    WorldSelectButton::WorldSelectedEvent.Subscribe(this, &SinglePlayerCourseSelectPanel::OnWorldSelected);
}

void SinglePlayerCourseSelectPanel::OnStarted() {
    TileListPanel::OnStarted();
    MonitorForCourseButtonAnimationsRoutine();
}

void SinglePlayerCourseSelectPanel::OnDisabled() {
    WorldSelectButton::WorldSelectedEvent.Unsubscribe(this);
    CompleteRunningSequences();
}

void SinglePlayerCourseSelectPanel::OnDestroyed() {
    // A panel destroyed while still open hands its world to the database as the last played one.
    // Once it has left the stack, _worldData is null and nothing is written.
    if (IsActive() && _worldData)
        LevelDatabase::UpdateLastPlayedData(*_worldData);
    TileListPanel::OnDestroyed();
}

void SinglePlayerCourseSelectPanel::OnWorldSelected(const World& world) {
    // Set before Push, as SetupButtons takes the last played world when it finds none.
    _worldData = &world;
    Push();
}

void SinglePlayerCourseSelectPanel::SetupButtons() {
    _courseButtons.clear();
    if (!_worldData)
        _worldData = &LastPlayedWorld();
    _worldName->SetLocalized(_worldData->LocalizedName);
    for (const Course* course : _worldData->Courses) {
        auto& tile = AddTile<CourseSelectButton>();
        tile.SetupCourseButton(course->AssetKey, true, true);
        _courseButtons.emplace_back(&tile);
    }
    if (!_courseButtons.empty())
        _courseButtons.front()->Select();
}

void SinglePlayerCourseSelectPanel::OnPreExitTransition() {
    TileListPanel::OnPreExitTransition();
    CompleteRunningSequences();
}

void SinglePlayerCourseSelectPanel::OnPostExitTransition() {
    TileListPanel::OnPostExitTransition();
    // Covered by a page above it, the panel keeps its world and tiles for the way back.
    if (IsInStack())
        return;
    _courseButtons.clear();
    _worldData = nullptr;
}

// Their callbacks note what has been seen, so a player who does not wait is not shown it again.
void SinglePlayerCourseSelectPanel::CompleteRunningSequences() {
    Tweens::Complete(this);
}

Task<> SinglePlayerCourseSelectPanel::MonitorForCourseButtonAnimationsRoutine() {
    for (;;) {
        // Real time, so a paused or slowed game clock does not hold up the polling.
        co_await DelayRealtime(PollInterval);
        if (!CanAnimate())
            continue;
        const std::optional<Sequence> next = CreateNextButtonAnimations(_playUnlockAnimationsInParallel);
        if (!next)
            continue;
        next->OnComplete(&SkimmoAccountDetails::BroadcastAccountDetailsChanged);
        // One at a time, the next tile is looked for once this sequence has ended. In parallel
        // mode polling goes on at once, and tiles that are still animating are passed over in
        // CreatePendingButtonAnimations.
        if (!_playUnlockAnimationsInParallel)
            co_await next->Finished();
    }
}

bool SinglePlayerCourseSelectPanel::CanAnimate() const {
    const auto isInitialized = [](const Ref<CourseSelectButton>& tile) { return tile->IsInitialized(); };
    return IsActive() && std::ranges::all_of(_courseButtons, isInitialized) && !AreHigherPriorityAnimationsRunning();
}

bool SinglePlayerCourseSelectPanel::AreHigherPriorityAnimationsRunning() const {
    // Queued counts as busy too, so the tiles also wait for a presentation that has yet to start.
    return (_playUnlockAnimationsAfterXp && IsBusy(PlayerInfoUI::AnimationState())) ||
           IsBusy(LevelUpMenu::AnimationState()) || IsBusy(SuperStarUnlockMenu::AnimationState());
}

std::optional<Sequence> SinglePlayerCourseSelectPanel::CreateNextButtonAnimations(bool includeAllInParallel) {
    std::optional<Sequence> all;
    for (const Ref<CourseSelectButton>& tile : _courseButtons) {
        const std::optional<Sequence> pending = CreatePendingButtonAnimations(*tile);
        if (!pending)
            continue;
        if (!includeAllInParallel)
            return pending;
        if (!all)
            all = Tweens::NewSequence(this);
        all->Insert(0, *pending);
    }
    return all;
}

std::optional<Sequence> SinglePlayerCourseSelectPanel::CreatePendingButtonAnimations(CourseSelectButton& button) {
    if (button.IsUnlockAnimationRunning() || button.IsStarAnimationRunning() || !button.AnimateOnChange() ||
        !IsVisibleInViewport(button.VisualContainer(), _scrollRect->Viewport(), 0.2f, 0))
        return {};
    const bool unlocks = button.RequiresUnlockAnimation();
    if (!unlocks && !button.RequiresStarAnimation())
        return {};

    // Evaluated each time it is called, not when the sequence is built, so the answer follows the
    // panel's present state.
    const auto shouldPlaySfx = [panel = Ref(this)] { return panel && panel->ShouldPlaySfx(); };
    const Sequence sequence = Tweens::NewSequence(this);
    if (unlocks)
        sequence.Append(button.CreateUnlockAnimation(shouldPlaySfx));
    if (const std::optional<Sequence> stars = button.CreateHoleStarAnimation(shouldPlaySfx))
        sequence.Append(*stars);
    return sequence;
}

bool SinglePlayerCourseSelectPanel::IsVisibleInViewport(const RectItem& item, const RectItem& viewport,
                                                        float leftMargin, float rightMargin) {
    const Rect tile = item.WorldRect();
    const Rect view = viewport.WorldRect();
    // With a left margin of 0.2 and a right one of 0, a tile 100 wide may lose 20 on the left and
    // nothing on the right. In a view from 0 to 500, a tile from -20 to 80 passes, while -21 to 79
    // and 401 to 501 fail.
    return tile.Max.X - tile.Width() * rightMargin <= view.Max.X &&
           view.Min.X <= tile.Min.X + tile.Width() * leftMargin;
}

} // namespace pw

#include "moc_SinglePlayerCourseSelectPanel.cpp"
