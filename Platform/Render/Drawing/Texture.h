#pragma once

#include "Platform/Core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QQuickWindow;
class QSGTexture;

namespace pw {

/// Four bytes a pixel (red, green, blue, alpha), top row first. Shaders read them exactly as given.
struct Pixels {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;
};

/// A picture that renderers draw. Texture coordinates run from (0, 0) at its top left to (1, 1).
class Texture {
public:
    /// The SVG with this asset key, shared while anything uses it and rasterised at the size at which it is shown.
    static std::shared_ptr<Texture> Load(const std::string& key);
    /// The same at exactly this size, and not shared. It is drawn on another thread from now on, and the first frame
    /// that shows it waits only for what is left to draw.
    static std::shared_ptr<Texture> Rasterize(const std::string& key, int width, int height);
    static std::shared_ptr<Texture> FromPixels(Pixels pixels);
    static std::shared_ptr<Texture> White();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// In pixels; for an SVG, the size that its file states.
    virtual Vec2 Size() const = 0;

    /// For the views, while `window` synchronises its scene. `scale` is screen pixels for each pixel of `Size()`.
    std::shared_ptr<QSGTexture> Resolve(QQuickWindow& window, float scale);
    /// Starts drawing on another thread what `Resolve` at this scale would otherwise draw while the frame waits, so
    /// that a view about to resolve many new pictures has them drawn side by side.
    virtual void Prepare(float /*scale*/) {}
    /// How many pixels `Resolve` at this scale would upload, or 0 if it has already: a view can then take in its new
    /// pictures over several frames.
    virtual int64_t PixelsToUpload(float /*scale*/) const { return 0; }
    /// Goes up each time the picture is drawn anew in the same texture, which nothing that shows it would see
    /// otherwise: a part's picture that holds it has to be drawn again then.
    virtual uint64_t Serial() const { return 0; }

protected:
    Texture();

    virtual std::shared_ptr<QSGTexture> Upload(QQuickWindow& window, float scale) = 0;
    /// The graphics device is going away.
    virtual void ReleaseGraphics() = 0;
};

} // namespace pw
