#pragma once

#include "Scripts/UI/Hud/MatchHeaderPanels.h"

namespace pw {

struct SkimmoMatchResult;

/// Widens its item round a label that stretches with it, as far as the item's parent allows.
class SkimmoAutosizedLabelParent : public RectComponent {
    Q_OBJECT
    /// By default the child named "Label".
    Q_PROPERTY(pw::Label* label MEMBER _label)
    /// The least width, and the height.
    Q_PROPERTY(QPointF preferredSize MEMBER _preferredSize REQUIRED)

public:
    void ResizeLabel();

protected:
    void OnStarted() override { ResizeLabel(); }

private:
    Ref<Label> _label;
    Vec2 _preferredSize;
};

/// Names the round's winners.
class SkimmoRoundEndPanel : public FriendlyMatchPanel {
    Q_OBJECT
    Q_PROPERTY(pw::Label* winnerText MEMBER _winnerText REQUIRED)
    Q_PROPERTY(pw::SkimmoAutosizedLabelParent* labelResizer MEMBER _labelResizer REQUIRED)

public:
    static LocalizedString WinnerLine(const std::vector<std::string>& winnerNames);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnMatchResultsChanged(const SkimmoMatchResult& results);

    Ref<Label> _winnerText;
    Ref<SkimmoAutosizedLabelParent> _labelResizer;
};

} // namespace pw
