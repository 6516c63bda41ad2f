/*
 * Records a drawing in a list and carries it out in an offscreen Qt layer when the texture is
 * uploaded. Begin and Draw only replace the list and mark the picture stale; Upload then puts the
 * list into a small scene graph of its own and renders that once. Later uploads return the same
 * layer until the picture is stale again.
 */
#include "Platform/Render/Drawing/RenderTexture.h"

#include "Platform/Render/Drawing/DrawListNode.h"

#include <private/qquickwindow_p.h>
#include <private/qsgadaptationlayer_p.h>

namespace pw {

struct RenderTexture::Target {
    explicit Target(QQuickWindow& window) {
        QSGRenderContext* context = QQuickWindowPrivate::get(&window)->context;
        Layer.reset(context->sceneGraphContext()->createLayer(context));
        // Content is a member of this struct, so its parent node must not delete it.
        Content.setFlag(QSGNode::OwnedByParent, false);
        Root.appendChildNode(&Content);
        Layer->setItem(&Root);
        // The layer redraws only when scheduleUpdate has asked for it, not in every frame.
        Layer->setLive(false);
        Layer->setFormat(QSGLayer::RGBA8);
        Layer->setDevicePixelRatio(1);
    }

    // The layer's renderer keeps a record of each node that it drew, and forgets one only when the node goes: so the
    // nodes go first, while the renderer still stands.
    std::unique_ptr<QSGLayer> Layer;
    QSGRootNode Root;
    DrawListNode Content;
};

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

DrawList& RenderTexture::Begin(const Rect& area, int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _isStale = true;
    // Pixels per unit, taken from the height alone: 256 pixels for an area 4 units high give 64.
    // The area's height must not be 0.
    _list.Begin(area, float(_height) / area.Size().Y);
    return _list;
}

void RenderTexture::Draw(const DrawList& drawing, int width, int height) {
    Begin(drawing.Area(), width, height) = drawing;
}

std::shared_ptr<QSGTexture> RenderTexture::Upload(QQuickWindow& window, float) {
    if (!_target)
        _target = std::make_shared<Target>(window);
    if (std::exchange(_isStale, false)) {
        const Rect& area = _list.Area();
        _target->Content.Place({}, 0);
        _target->Content.Show(_list, window);
        // With an item height of 0 the content's y is merely negated, so an area from y 1 to 3
        // lies from -3 to -1 and its top is -Max.Y.
        _target->Layer->setRect({area.Min.X, -area.Max.Y, area.Size().X, area.Size().Y});
        _target->Layer->setSize({_width, _height});
        _target->Layer->scheduleUpdate();
        _target->Layer->updateTexture();
        // The layer stays the same object when its picture changes, so the serial is what tells
        // pictures apart.
        ++_serial;
    }
    // Points at the layer but shares ownership of the whole target, so the nodes and the layer
    // live as long as anyone holds the texture.
    return {_target, _target->Layer.get()};
}

int64_t RenderTexture::PixelsToUpload(float) const {
    if (!_isStale)
        return 0;
    // A stale 256 by 256 picture that binds a 100 by 50 texture not yet uploaded counts 65536 +
    // 5000. A texture bound by two batches counts twice.
    int64_t pixels = int64_t(_width) * _height;
    for (const DrawList::Batch& batch : _list.Batches()) {
        for (const Material::Binding& binding : batch.Look.Textures()) {
            if (binding.Source)
                pixels +=
                    binding.Source->PixelsToUpload(DrawListNode::TextureScale(_list, batch, binding.PixelsPerUnit));
        }
    }
    return pixels;
}

void RenderTexture::ReleaseGraphics() {
    // The list stays, so the next Upload builds a new target and draws the same picture again.
    _target.reset();
    _isStale = true;
}

} // namespace pw
