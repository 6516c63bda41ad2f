#pragma once

#include "Platform/Core/Math.h"

#include <QImage>

#include <memory>
#include <string>

class QQuickWindow;
class QSGTexture;

/// SVG assets, by key ("Art/UI/StarGold.svg"), drawn at the size at which they are shown. A missing or broken file is
/// logged once as an error, and is blank.
namespace pw::SpriteCache {

/// The size that the file declares.
Vec2 NativeSize(const std::string& key);

/// Stretched to `pixels`, with premultiplied alpha. Not cached.
QImage Rasterize(const std::string& key, QSize pixels);

/// A picture being drawn on another thread, for whoever holds it.
class PictureAhead {
public:
    virtual ~PictureAhead() = default;
    /// Draws it now if no thread has begun, or else waits for that thread. Only once.
    virtual QImage Take() = 0;
};

/// Starts drawing the picture at exactly `pixels` on another thread, in the format given.
std::shared_ptr<PictureAhead> DrawAhead(const std::string& key, QSize pixels,
                                        QImage::Format format = QImage::Format_ARGB32_Premultiplied);

/// Starts drawing the picture for `pixels` on another thread, unless it is kept or on its way, so that the `Texture`
/// that first shows it finds it drawn. Pictures that wait too long for their first use are dropped.
void Prepare(const std::string& key, QSize pixels);

/// A texture of at least `pixels`, shared with everyone who asks for about that size. Call it while building
/// scene-graph nodes.
std::shared_ptr<QSGTexture> Texture(QQuickWindow* window, const std::string& key, QSize pixels);

/// How many textures so far were made of pictures that nobody had asked to draw ahead, each drawn while a frame waited.
int DrawnUnprepared();

/// Lets go of all textures, and of the pictures drawn ahead; textures in use live on with their users.
void ReleaseTextures();

} // namespace pw::SpriteCache
