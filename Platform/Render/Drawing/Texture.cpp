/*
 * Provides textures from three sources: vector pictures drawn at the size they are shown, raw
 * pixels, and vector pictures drawn ahead at one fixed size. Callers go through Resolve, which
 * hands over to the Upload of the kind in question; that creates the Qt texture on first need and
 * keeps it. Each texture registers itself while it lives, so that when the window's scene graph is
 * invalidated all of them can drop their graphics objects. Each kind keeps enough to make its Qt
 * texture again afterwards.
 */
#include "Platform/Render/Drawing/Texture.h"

#include "Platform/Ui/SpriteCache.h"

#include <QImage>
#include <QSGTexture>

namespace pw {

namespace {

/// Never destroyed, as a texture held in a static may outlive any other static.
std::set<Texture*>& LiveTextures() {
    static auto& textures = *new std::set<Texture*>;
    return textures;
}

class VectorTexture final : public Texture {
public:
    explicit VectorTexture(std::string key) : _key(std::move(key)), _size(SpriteCache::NativeSize(_key)) {}

    Vec2 Size() const override { return _size; }

private:
    static constexpr float LargestSide = 4096;
    static constexpr float SmallestSide = 8;

    std::shared_ptr<QSGTexture> Upload(QQuickWindow& window, float scale) override {
        const int level = LevelOf(scale);
        // One texture for each level, kept until the graphics are released, so going back to an
        // earlier zoom draws nothing anew.
        auto& texture = _levels[level];
        if (!texture)
            texture = SpriteCache::Texture(&window, _key, PixelsOf(level));
        return texture;
    }

    void Prepare(float scale) override {
        // Goes through the same level and size as Upload, or the picture made ready would not be
        // the one that is asked for later.
        const int level = LevelOf(scale);
        if (!_levels.contains(level))
            SpriteCache::Prepare(_key, PixelsOf(level));
    }

    int64_t PixelsToUpload(float scale) const override {
        const QSize pixels = PixelsOf(LevelOf(scale));
        return _levels.contains(LevelOf(scale)) ? 0 : int64_t(pixels.width()) * pixels.height();
    }

    // Sizes go up in half octaves, so that a zoom rasterises a few times and a picture is never shrunk by much.
    int LevelOf(float scale) const {
        // Holds the longer side between 8 and 4096 pixels, which also keeps a scale of 0 away from
        // the logarithm. For a picture 100 long the scale stays within 0.08 and 40.96.
        scale = std::clamp(scale, SmallestSide / Longest(), LargestSide / Longest());
        // Two levels double the size. The 0.2 lets a picture be stretched by up to 2^0.1, some 7%,
        // before the next level is drawn: scale 1.05 stays at level 0, while 1.5 gives 0.97 and so
        // level 1, drawn at 1.41.
        return int(std::ceil(2 * std::log2(scale) - 0.2f));
    }

    QSize PixelsOf(int level) const {
        // Rounding up can pass the largest side, hence the second limit: scale 40.96 for a length
        // of 100 gives level 11, or 45.25, which is cut back to 40.96.
        const Vec2 pixels = _size * std::min(std::exp2(float(level) / 2), LargestSide / Longest());
        return {int(pixels.X), int(pixels.Y)};
    }

    float Longest() const { return std::max(_size.X, _size.Y); }

    void ReleaseGraphics() override { _levels.clear(); }

    // Must stay above `_size`, whose initialiser reads it.
    const std::string _key;
    const Vec2 _size;
    std::map<int, std::shared_ptr<QSGTexture>> _levels;
};

class PixelTexture final : public Texture {
public:
    explicit PixelTexture(Pixels pixels) : _pixels(std::move(pixels)) {}

    Vec2 Size() const override { return {float(_pixels.Width), float(_pixels.Height)}; }

private:
    std::shared_ptr<QSGTexture> Upload(QQuickWindow& window, float) override {
        if (!_texture) {
            // Declared premultiplied so that Qt leaves the channels alone. Copied, as the upload happens later.
            const QImage image(_pixels.Rgba.data(), _pixels.Width, _pixels.Height,
                               QImage::Format_RGBA8888_Premultiplied);
            _texture.reset(window.createTextureFromImage(image.copy()));
        }
        return _texture;
    }

    int64_t PixelsToUpload(float) const override { return _texture ? 0 : int64_t(_pixels.Width) * _pixels.Height; }

    void ReleaseGraphics() override { _texture.reset(); }

    // Kept after the upload, as the texture has to be made from it again once the graphics are
    // released.
    const Pixels _pixels;
    std::shared_ptr<QSGTexture> _texture;
};

/// An SVG drawn at one size on another thread from when it is made. Its pixels then live in the texture alone, and are
/// drawn again only for a new graphics device.
class AheadTexture final : public Texture {
public:
    AheadTexture(std::string key, int width, int height)
        : _key(std::move(key)),
          _picture(SpriteCache::DrawAhead(_key, {width, height}, QImage::Format_RGBA8888_Premultiplied)),
          _pixels(width, height) {}

    Vec2 Size() const override { return {float(_pixels.width()), float(_pixels.height())}; }

private:
    std::shared_ptr<QSGTexture> Upload(QQuickWindow& window, float) override {
        if (!_texture) {
            const QImage image =
                _picture ? std::exchange(_picture, nullptr)->Take() : SpriteCache::Rasterize(_key, _pixels);
            _texture.reset(window.createTextureFromImage(image));
        }
        return _texture;
    }

    int64_t PixelsToUpload(float) const override { return _texture ? 0 : int64_t(_pixels.width()) * _pixels.height(); }

    void ReleaseGraphics() override { _texture.reset(); }

    // Must stay above `_picture`, which is started from this key and not from the parameter, by
    // then moved from.
    const std::string _key;
    std::shared_ptr<SpriteCache::PictureAhead> _picture;
    const QSize _pixels;
    std::shared_ptr<QSGTexture> _texture;
};

} // namespace

Texture::Texture() {
    LiveTextures().insert(this);
}

Texture::~Texture() {
    LiveTextures().erase(this);
}

std::shared_ptr<Texture> Texture::Load(const std::string& key) {
    // Weak, so a picture is shared while somebody holds it and goes with its last holder; a later
    // Load of that key makes a new one.
    static std::unordered_map<std::string, std::weak_ptr<Texture>> loaded;
    auto texture = loaded[key].lock();
    if (!texture)
        loaded[key] = texture = std::make_shared<VectorTexture>(key);
    return texture;
}

std::shared_ptr<Texture> Texture::Rasterize(const std::string& key, int width, int height) {
    // Not shared: each call starts a drawing of its own, even for the same key and size.
    return std::make_shared<AheadTexture>(key, width, height);
}

std::shared_ptr<Texture> Texture::FromPixels(Pixels pixels) {
    return std::make_shared<PixelTexture>(std::move(pixels));
}

std::shared_ptr<Texture> Texture::White() {
    static const auto white = FromPixels({1, 1, {255, 255, 255, 255}});
    return white;
}

std::shared_ptr<QSGTexture> Texture::Resolve(QQuickWindow& window, float scale) {
    // Becomes null when the window is destroyed, so a new window at the same address is still
    // noticed and connected.
    static QPointer<QQuickWindow> watched;
    if (watched != &window) {
        watched = &window;
        QObject::connect(&window, &QQuickWindow::sceneGraphInvalidated, [] {
            // Releasing one texture can destroy others.
            for (Texture* texture : std::set(LiveTextures())) {
                if (LiveTextures().contains(texture))
                    texture->ReleaseGraphics();
            }
        });
    }
    return Upload(window, scale);
}

} // namespace pw
