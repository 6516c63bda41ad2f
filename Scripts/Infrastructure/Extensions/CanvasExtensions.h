/*
 * Enable and Disable set fixed values through SetActive, so repeating them changes nothing,
 * whereas Toggle depends on the current state.
 */
#pragma once

#include "Platform/Scene/CanvasGroup.h"

/// These switch a group's alpha and both of its input flags together.
namespace pw::CanvasExtensions {

inline void SetActive(const Ref<CanvasGroup>& canvasGroup, bool isActive) {
    canvasGroup->SetAlpha(isActive ? 1 : 0);
    canvasGroup->SetInteractable(isActive);
    canvasGroup->SetBlocksRaycasts(isActive);
}

inline void Enable(const Ref<CanvasGroup>& canvasGroup) {
    SetActive(canvasGroup, true);
}

inline void Disable(const Ref<CanvasGroup>& canvasGroup) {
    SetActive(canvasGroup, false);
}

// Each value flips on its own: alpha 0.3 becomes 0.7, and flags that disagreed before still
// disagree.
inline void Toggle(const Ref<CanvasGroup>& canvasGroup) {
    canvasGroup->SetAlpha(1 - canvasGroup->Alpha());
    canvasGroup->SetInteractable(!canvasGroup->IsInteractable());
    canvasGroup->SetBlocksRaycasts(!canvasGroup->BlocksRaycasts());
}

} // namespace pw::CanvasExtensions
