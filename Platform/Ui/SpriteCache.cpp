#include "Platform/Ui/SpriteCache.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Log.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSvgRenderer>

#include <map>

namespace pw::SpriteCache {

namespace {

constexpr int LongestSide = 4096;
/// How many pixels of recently used textures are kept ready.
constexpr int KeptPixels = 12'000'000;

QCache<QString, std::shared_ptr<QSGTexture>> textures(KeptPixels);

QSvgRenderer& Drawing(const std::string& key) {
    static std::map<std::string, QSvgRenderer> drawings;
    const auto [entry, isNew] = drawings.try_emplace(key);
    if (isNew && !(Assets::Exists(key) && entry->second.load(QString::fromStdString(Assets::Path(key)))))
        Log::Error("Cannot read the picture '{0}'.", key);
    return entry->second;
}

/// Rounds up to one of four steps for each doubling, so that a growing picture is not drawn anew in every frame.
int Stepped(int pixels) {
    const float steps = std::ceil(std::log2(std::clamp(pixels, 1, LongestSide)) * 4);
    return int(std::ceil(std::exp2(steps / 4)));
}

} // namespace

Vec2 NativeSize(const std::string& key) {
    const QSvgRenderer& drawing = Drawing(key);
    const QSize size = drawing.isValid() ? drawing.defaultSize() : QSize(1, 1);
    return {float(size.width()), float(size.height())};
}

QImage Rasterize(const std::string& key, QSize pixels) {
    QImage image(pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Drawing(key).render(&painter);
    painter.end();
    return image;
}

std::shared_ptr<QSGTexture> Texture(QQuickWindow* window, const std::string& key, QSize pixels) {
    const QSize size(Stepped(pixels.width()), Stepped(pixels.height()));
    const QString name = QString("%1x%2 ").arg(size.width()).arg(size.height()) + QString::fromStdString(key);
    if (const auto* kept = textures.object(name))
        return *kept;

    std::shared_ptr<QSGTexture> texture(window->createTextureFromImage(Rasterize(key, size)));
    texture->setFiltering(QSGTexture::Linear);
    textures.insert(name, new auto(texture), size.width() * size.height());
    return texture;
}

void ReleaseTextures() {
    textures.clear();
}

} // namespace pw::SpriteCache
