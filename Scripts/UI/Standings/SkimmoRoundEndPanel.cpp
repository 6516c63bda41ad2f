/*
 * Writes the latest round's winners into a label and fits the box to the text. Results arrive
 * through the game type manager's event while the panel is enabled; the names are looked up,
 * joined by WinnerLine and measured by ResizeLabel.
 */
#include "Scripts/UI/Standings/SkimmoRoundEndPanel.h"

#include "Platform/Ui/Layout.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"

namespace pw {

PW_QML_TYPE(SkimmoAutosizedLabelParent)
PW_QML_TYPE(SkimmoRoundEndPanel)

void SkimmoAutosizedLabelParent::ResizeLabel() {
    if (!IsActiveAndEnabled())
        return;
    RectItem& item = RectTransform();
    if (!_label)
        _label = &Ref(item.FindChild("Label"))->Require<Label>();
    Layout::Flush();
    // The label stretches with the item, so the difference is the margin of both sides together.
    // An item of 300, a label of 260 and a text of 400 give 40 and then 440; a parent 420 wide
    // cuts that to 420.
    const float margins = item.Width() - _label->Width();
    const float width = std::max(_preferredSize.X, _label->ContentWidth() + margins);
    const RectItem* parent = item.ParentRect();
    item.SetSizeDelta({parent ? std::min(width, parent->Width()) : width, _preferredSize.Y});
}

LocalizedString SkimmoRoundEndPanel::WinnerLine(const std::vector<std::string>& winnerNames) {
    if (winnerNames.empty())
        return LocalizedString("ROUND_NO_WINNER");
    std::string names = winnerNames.front();
    // Joins the first name with the second, then that result with the third, and so on; a lone
    // name is left as it is.
    for (const std::string& name : winnerNames | std::views::drop(1))
        names = LocalizedString("ROUND_WINNERS_AND").With(names, name).GetLocalizedString();
    return LocalizedString("ROUND_WINNERS").With(names, static_cast<int>(winnerNames.size()));
}

void SkimmoRoundEndPanel::OnEnabled() {
    FriendlyMatchPanel::OnEnabled();
    if (const auto rules = SkimmoGameTypeManager::Singleton())
        rules->MatchResultsChangedEvent.Subscribe(this, &SkimmoRoundEndPanel::OnMatchResultsChanged);
}

void SkimmoRoundEndPanel::OnDisabled() {
    if (const auto rules = SkimmoGameTypeManager::Singleton())
        rules->MatchResultsChangedEvent.Unsubscribe(this);
}

void SkimmoRoundEndPanel::OnMatchResultsChanged(const SkimmoMatchResult& results) {
    const RoundResult* round = results.GetLatestRoundResult();
    if (!round)
        return;
    std::vector<std::string> names;
    for (const ObjectId id : round->RoundWinners) {
        // Winners without a tracked bird are left out, both of the names and of the count.
        if (const auto* winner = SkimmoGameTypeManager::Singleton()->TryGetTrackedBirdWithNetworkId(id))
            names.push_back(winner->DisplayName());
    }
    _winnerText->SetLocalized(WinnerLine(names));
    // Comes after the text is set, since the width of that text is what is measured.
    _labelResizer->ResizeLabel();
}

} // namespace pw

#include "moc_SkimmoRoundEndPanel.cpp"
