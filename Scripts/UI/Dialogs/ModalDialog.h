#pragma once

#include "Platform/Localization/LocalizedString.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// What the persistent dialogs share. One opens in front of whatever is on the stack, as soon as the stack is free,
/// and stays open while it is merely covered.
class ModalDialog : public MenuPanel {
    Q_OBJECT
    /// What pops in.
    Q_PROPERTY(pw::RectItem* window MEMBER _window REQUIRED)

protected:
    /// Seconds.
    struct Fades {
        float In = 0.3f;
        float Out = 0.3f;
        float DimmerOut = 0.3f;
    };

    /// Makes `dialog` the persistent instance, or destroys its object if there is one.
    template <class T>
    static bool Claim(Ref<T>& instance, T& dialog) {
        if (instance) {
            dialog.Object().DestroyImmediate();
            return false;
        }
        instance = &dialog;
        dialog.Object().KeepAcrossScenes();
        return true;
    }

    /// With arguments, if there are any, in place of its variables.
    static LocalizedString Filled(LocalizedString text, const LocalizedArguments& arguments);

    /// From its push until it has left the stack and faded out.
    bool IsOpen() const { return _isOpen; }
    /// Also tried on every frame.
    void OpenIfWanted();

    virtual bool WantsToOpen() const = 0;
    /// Not for a dialog that is uncovered.
    virtual void OnOpening() = 0;
    /// Not for a dialog that is covered.
    virtual void OnClosed() {}
    virtual bool DimsBackground() const { return true; }

    void OnCreated() override;
    void OnFrameUpdate() override;
    Task<> EnterTransition() override;
    Task<> ExitTransition() override;
    void OnPreEnterTransition() override;
    void OnPostEnterTransition() override;
    void OnPreExitTransition() override;
    void OnPostExitTransition() override;

    Fades _fades;

private:
    Task<> ShowDimmer();
    Task<> HideDimmer();
    bool HasDimmer() const;

    Ref<RectItem> _window;
    int _lowestSortingOrder = 0;
    bool _isOpen = false;
    bool _isLeaving = false;
};

} // namespace pw
