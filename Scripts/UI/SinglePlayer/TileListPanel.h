#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Ui/ScrollView.h"
#include "Scripts/UI/SinglePlayer/SinglePlayerMenuPanel.h"

namespace pw {

/// A page with a row of `LockableTile`s that scrolls. The tiles are built when it first enters, and kept for as long
/// as it is on the stack.
class TileListPanel : public SinglePlayerMenuPanel {
    Q_OBJECT
    Q_PROPERTY(QString buttonTemplate MEMBER _buttonTemplate REQUIRED)
    Q_PROPERTY(pw::ScrollView* scrollRect MEMBER _scrollRect REQUIRED)

public:
    ButtonBehaviour DebugButtonDisplayBehaviour() const override { return ButtonBehaviour::Show; }

    void OnDebugUnlockButtonClicked();

protected:
    void OnPreEnterTransition() override;
    void OnPreExitTransition() override;
    void OnPostExitTransition() override;

    virtual void SetupButtons() = 0;

    template <class Tile>
    Tile& AddTile() {
        return Instantiate<Tile>(_buttonTemplate, &_scrollRect->Content());
    }

    Ref<ScrollView> _scrollRect;

private:
    Template _buttonTemplate;
    bool _hasLoadedData = false;
};

} // namespace pw
