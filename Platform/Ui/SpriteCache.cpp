#include "Platform/Ui/SpriteCache.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Log.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSvgRenderer>
#include <QThreadPool>

#include <condition_variable>
#include <map>
#include <mutex>

namespace pw::SpriteCache {

namespace {

constexpr int LongestSide = 4096;
/// How many pixels of recently used textures are kept ready.
constexpr int KeptPixels = 12'000'000;
/// How many pixels of pictures drawn ahead may wait for their first use; the oldest beyond that are dropped.
constexpr int PreparedPixels = 6'000'000;
/// Threads that draw ahead. The rest of the machine draws the frames.
constexpr int PreparingThreads = 2;

QCache<QString, std::shared_ptr<QSGTexture>> textures(KeptPixels);

QSvgRenderer& Drawing(const std::string& key) {
    static std::map<std::string, QSvgRenderer> drawings;
    const auto [entry, isNew] = drawings.try_emplace(key);
    if (isNew && !(Assets::Exists(key) && entry->second.load(QString::fromStdString(Assets::Path(key)))))
        Log::Error("Cannot read the picture '{0}'.", key);
    return entry->second;
}

QImage Draw(QSvgRenderer& drawing, QSize pixels) {
    QImage image(pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    return image;
}

/// Rounds up to one of four steps for each doubling, so that a growing picture is not drawn anew in every frame.
QSize Stepped(QSize pixels) {
    const auto stepped = [](int length) {
        const float steps = std::ceil(std::log2(std::clamp(length, 1, LongestSide)) * 4);
        return int(std::ceil(std::exp2(steps / 4)));
    };
    return {stepped(pixels.width()), stepped(pixels.height())};
}

QString NameOf(const std::string& key, QSize size) {
    return QString("%1x%2 ").arg(size.width()).arg(size.height()) + QString::fromStdString(key);
}

/// A picture being drawn ahead on another thread. Whoever comes first draws it: a thread of the pool, or the frame
/// that needs it before the pool has got to it.
class Preparation final : public PictureAhead {
public:
    Preparation(std::string key, QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
        : _key(std::move(key)), _path(QString::fromStdString(Assets::Path(_key))), _size(size), _format(format) {}

    /// On the pool's threads, each with a drawing of its own, since a `QSvgRenderer` is not shared across threads.
    void DrawAhead() {
        if (!Begin())
            return;
        QSvgRenderer drawing(_path);
        Finish(Draw(drawing, _size));
    }

    QImage Take() override {
        if (Begin()) {
            Finish(Draw(Drawing(_key), _size));
        } else {
            std::unique_lock lock(_mutex);
            _finished.wait(lock, [this] { return _isFinished; });
        }
        return std::move(_image);
    }

    /// A thread that has not begun will not.
    void Cancel() { Begin(); }

private:
    bool Begin() {
        const std::scoped_lock lock(_mutex);
        return !std::exchange(_isBegun, true);
    }

    void Finish(QImage image) {
        if (image.format() != _format)
            image.convertTo(_format);
        const std::scoped_lock lock(_mutex);
        _image = std::move(image);
        _isFinished = true;
        _finished.notify_all();
    }

    const std::string _key;
    /// Found on the main thread, which may change where assets are looked for.
    const QString _path;
    const QSize _size;
    const QImage::Format _format;
    std::mutex _mutex;
    std::condition_variable _finished;
    bool _isBegun = false;
    bool _isFinished = false;
    QImage _image;
};

/// Cancels what nobody took before it was dropped.
struct Waiting {
    std::shared_ptr<Preparation> Picture;
    ~Waiting() { Picture->Cancel(); }
};

QCache<QString, Waiting> prepared(PreparedPixels);
int drawnUnprepared = 0;

QThreadPool& Preparers() {
    // Never destroyed, as the window's end, which waits for it, may come after the statics' end.
    static QThreadPool& pool = []() -> QThreadPool& {
        auto& threads = *new QThreadPool;
        threads.setMaxThreadCount(PreparingThreads);
        return threads;
    }();
    return pool;
}

} // namespace

Vec2 NativeSize(const std::string& key) {
    const QSvgRenderer& drawing = Drawing(key);
    const QSize size = drawing.isValid() ? drawing.defaultSize() : QSize(1, 1);
    return {float(size.width()), float(size.height())};
}

QImage Rasterize(const std::string& key, QSize pixels) {
    return Draw(Drawing(key), pixels);
}

std::shared_ptr<PictureAhead> DrawAhead(const std::string& key, QSize pixels, QImage::Format format) {
    auto picture = std::make_shared<Preparation>(key, pixels, format);
    if (Drawing(key).isValid())
        Preparers().start([ahead = std::weak_ptr(picture)] {
            if (const auto held = ahead.lock())
                held->DrawAhead();
        });
    return picture;
}

void Prepare(const std::string& key, QSize pixels) {
    const QSize size = Stepped(pixels);
    const QString name = NameOf(key, size);
    // A missing picture has been reported, and is blank.
    if (textures.contains(name) || prepared.contains(name) || !Drawing(key).isValid())
        return;
    auto picture = std::make_shared<Preparation>(key, size);
    prepared.insert(name, new Waiting{picture}, size.width() * size.height());
    Preparers().start([picture] { picture->DrawAhead(); });
}

std::shared_ptr<QSGTexture> Texture(QQuickWindow* window, const std::string& key, QSize pixels) {
    const QSize size = Stepped(pixels);
    const QString name = NameOf(key, size);
    if (const auto* kept = textures.object(name))
        return *kept;

    QImage image;
    if (Waiting* waiting = prepared.object(name)) {
        image = waiting->Picture->Take();
        prepared.remove(name);
    } else {
        image = Rasterize(key, size);
        ++drawnUnprepared;
    }
    std::shared_ptr<QSGTexture> texture(window->createTextureFromImage(image));
    texture->setFiltering(QSGTexture::Linear);
    textures.insert(name, new auto(texture), size.width() * size.height());
    return texture;
}

int DrawnUnprepared() {
    return drawnUnprepared;
}

void ReleaseTextures() {
    textures.clear();
    prepared.clear();
    Preparers().waitForDone();
}

} // namespace pw::SpriteCache
