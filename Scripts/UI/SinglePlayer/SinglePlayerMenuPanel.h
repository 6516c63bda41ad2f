#pragma once

#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

enum class SinglePlayerPage { Worlds, Courses, Holes };

/// A page on the way to a hole: it fades in and out, and has the header's back button.
class SinglePlayerMenuPanel : public MenuPanel {
    Q_OBJECT

public:
    /// Has the main menu open on that page when it is next loaded, with those that lead to it underneath.
    static void ReturnTo(SinglePlayerPage page);

    ButtonBehaviour BackButtonDisplayBehaviour() const override { return ButtonBehaviour::Show; }

protected:
    Task<> EnterTransition() override { return FadeTo(1); }
    Task<> ExitTransition() override { return FadeTo(0); }

    /// At once, so that the tiles that replace them are laid out alone.
    static void DestroyTiles(SceneObject& parent);

private:
    Task<> FadeTo(float alpha);
};

} // namespace pw
