#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Fades an object with its children and decides whether they take input. The three are independent: a group with
/// alpha 0 still blocks.
class CanvasGroup : public Component {
    Q_OBJECT
    Q_PROPERTY(float alpha READ Alpha WRITE SetAlpha)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable)
    Q_PROPERTY(bool blocksRaycasts READ BlocksRaycasts WRITE SetBlocksRaycasts)

public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    /// Whether the controls inside react when they are hit.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// Whether anything inside can be hit; otherwise touches reach what lies behind.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

protected:
    void OnCreated() override;

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
    bool _isAttached = false;
};

} // namespace pw
