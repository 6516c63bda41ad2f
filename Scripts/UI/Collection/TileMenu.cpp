/*
 * Fades a whole page together with its tiles, and hands back tasks that finish when the awaited
 * fades have. The tiles in `_slots` bring their own staggered tweens; the panel's fade runs beside
 * them.
 */
#include "Scripts/UI/Collection/TileMenu.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"

namespace pw {

PW_QML_BASE(TileMenu)

namespace {

// With sibling indices from 0, the fifteenth tile starts at 14 * 0.02 = 0.28 seconds and ends at
// 0.68.
constexpr size_t AwaitedFadeOuts = 15;

} // namespace

Task<> TileMenu::EnterTransition() {
    std::vector fades{FadePanel(1, 0.3f)};
    for (const auto& slot : _slots)
        fades.push_back(slot->FadeIn().AsTask());
    return WhenAll(std::move(fades));
}

Task<> TileMenu::ExitTransition() {
    std::vector fades{FadePanel(0, 0.2f)};
    for (size_t i = 0; i < _slots.size(); ++i) {
        // Every tile is started, even those that are not waited for.
        const Sequence fade = _slots[i]->FadeOut();
        if (i < AwaitedFadeOuts)
            fades.push_back(fade.AsTask());
    }
    return WhenAll(std::move(fades));
}

Task<> TileMenu::FadePanel(float alpha, float seconds) {
    Tweens::Kill(&GetCanvasGroup());
    return Tweens::Fade(&GetCanvasGroup(), alpha, seconds).AsTask();
}

void TileMenu::ClearTiles() {
    _slots.clear();
    // Iterates over a copy, because destroying a tile changes the list of children.
    for (SceneObject* tile : std::vector(_scrollRect->Content().Children()))
        tile->DestroyImmediate();
}

bool TileMenu::IsOnline() {
    const auto session = SessionManager::TryGetSingleton<ClientSessionManager>();
    return session && session->IsAuthenticated();
}

} // namespace pw

#include "moc_TileMenu.cpp"
