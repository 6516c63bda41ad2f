#include "Platform/Render/Drawing/PreparedPart.h"

#include "Platform/Core/Clock.h"
#include "Platform/Render/Drawing/DrawListNode.h"
#include "Platform/Ui/LayerItem.h"

#include <set>

namespace pw {

namespace {

/// What one frame takes in for the first time. The software rasteriser uploads a million pixels in some 4 ms, draws a
/// picture of the screen in some 10, and makes each new shader state in several, at its first draw call.
constexpr int64_t PixelsAFrame = 1'000'000;
constexpr int NewStatesAFrame = 2;

/// What the renderer makes a state for at the first draw call that uses it.
struct DrawState {
    const Shader* Program;
    bool IsOpaque;
    std::vector<std::pair<TextureWrap, bool>> Samplers;

    explicit DrawState(const Material& look) : Program(&look.Program()), IsOpaque(look.IsOpaque) {
        for (const Material::Binding& binding : look.Textures())
            Samplers.emplace_back(binding.Wrap, binding.IsFiltered);
    }

    auto operator<=>(const DrawState&) const = default;
};

struct Taken {
    int64_t Frame = -1;
    int64_t Pixels = 0;
    int States = 0;

    bool IsEmpty() const { return Pixels == 0 && States == 0; }
};

/// The states that prepared views have drawn.
std::set<DrawState> s_drawnStates;
Taken s_taken;

LayerItem* LayerOf(const QQuickItem& item) {
    for (QQuickItem* parent = item.parentItem(); parent; parent = parent->parentItem()) {
        if (auto* layer = dynamic_cast<LayerItem*>(parent))
            return layer;
    }
    return nullptr;
}

template <class Take>
void EachTexture(const DrawList& list, const DrawList::Batch& batch, const Take& take) {
    for (const Material::Binding& binding : batch.Look.Textures()) {
        if (binding.Source)
            take(*binding.Source, DrawListNode::TextureScale(list, batch, binding.PixelsPerUnit));
    }
}

} // namespace

void KeepPreparedPart(DrawList& list, const QQuickItem& item) {
    LayerItem* layer = LayerOf(item);
    if (!layer || !layer->IsPreparing())
        return;
    if (s_taken.Frame != Time::FrameCount())
        s_taken = {.Frame = Time::FrameCount()};
    const std::span<const DrawList::Batch> batches = list.Batches();
    // The threads draw every new picture side by side, whichever frame takes it in.
    for (const DrawList::Batch& batch : batches)
        EachTexture(list, batch, [](Texture& texture, float scale) { texture.Prepare(scale); });

    size_t kept = 0;
    for (; kept < batches.size(); ++kept) {
        int64_t pixels = 0;
        EachTexture(list, batches[kept],
                    [&](Texture& texture, float scale) { pixels += texture.PixelsToUpload(scale); });
        DrawState state(batches[kept].Look);
        const int states = s_drawnStates.contains(state) ? 0 : 1;
        const bool isFull = s_taken.Pixels + pixels > PixelsAFrame || s_taken.States + states > NewStatesAFrame;
        if ((pixels > 0 || states > 0) && isFull && !s_taken.IsEmpty())
            break;
        s_taken.Pixels += pixels;
        s_taken.States += states;
        if (states > 0)
            s_drawnStates.insert(std::move(state));
    }
    if (kept < batches.size())
        layer->MarkPartlyPrepared();
    list.KeepFirst(kept);
}

} // namespace pw
