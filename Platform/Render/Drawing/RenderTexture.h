#pragma once

#include "Platform/Render/Drawing/DrawList.h"

namespace pw {

/// A texture that holds a drawing. The drawing is carried out when the texture is next shown, and then kept.
class RenderTexture final : public Texture {
public:
    RenderTexture();
    ~RenderTexture() override;

    /// Starts a new picture of `area`, `width` by `height` pixels and transparent; add to the list that is returned.
    /// Keep the size steady from frame to frame, as changing it allocates.
    DrawList& Begin(const Rect& area, int width, int height);
    /// Starts a new picture of a copy of `drawing`.
    void Draw(const DrawList& drawing, int width, int height);
    /// What the picture holds, or will once it is shown.
    const DrawList& Drawing() const { return _list; }

    Vec2 Size() const override { return {float(_width), float(_height)}; }
    /// A picture that is yet to be drawn counts its own pixels, and those of the pictures that it draws in turn.
    int64_t PixelsToUpload(float scale) const override;
    uint64_t Serial() const override { return _serial; }

private:
    struct Target;

    std::shared_ptr<QSGTexture> Upload(QQuickWindow& window, float scale) override;
    void ReleaseGraphics() override;

    DrawList _list;
    int _width = 1;
    int _height = 1;
    bool _isStale = true;
    uint64_t _serial = 0;
    std::shared_ptr<Target> _target;
};

} // namespace pw
