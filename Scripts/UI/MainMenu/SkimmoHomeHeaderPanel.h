#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/Framework/Panels/TarvoUIPanel.h"

namespace pw {

/// A panel with the player's name.
class HomeHeaderPanel : public TarvoUIPanel {
    Q_OBJECT
    Q_PROPERTY(pw::Label* playerIDText MEMBER PlayerIDText REQUIRED)

public:
    Ref<Label> PlayerIDText;

protected:
    void OnStarted() override { OnAccountDetailsChanged(); }
    virtual void OnAccountDetailsChanged() { PlayerIDText->SetText("NAME"); }
};

/// The name of the signed-in player, and whether they are online.
class SkimmoHomeHeaderPanel : public HomeHeaderPanel {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* isOnlineImage MEMBER IsOnlineImage REQUIRED)

public:
    Ref<RectItem> IsOnlineImage;

    void ShowPanel(Callback onShowEvent = {}) override;

protected:
    void OnStarted() override;
    void OnAccountDetailsChanged() override;

private:
    void ShowWhetherOnline();
};

} // namespace pw
