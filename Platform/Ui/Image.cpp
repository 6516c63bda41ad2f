/*
 * Draws a sprite as textured quads, in one of several modes and, if wanted, only in part. A new
 * sprite or size puts the image in a queue shared by all images, and `PrepareChanged` has the
 * sprite cache prepare those pictures ahead of drawing. `Paint` later asks the cache for the
 * texture at a size worked out the same way, builds the vertices in the item's own units and hands
 * both to a `QuadNode`.
 */
#include "Platform/Ui/Image.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Core/Clock.h"
#include "Platform/Ui/Drawing/QuadNode.h"
#include "Platform/Ui/SpriteCache.h"

namespace pw {

PW_QML_TYPE(Image)

namespace {

using Vertices = std::vector<QuadNode::Vertex>;

/// The corners of the quads that show `amount` of `area`.
std::vector<QPointF> FilledPart(QRectF area, Image::FillMethod method, float amount) {
    // Straight fills only shrink the rectangle: 200 wide at 0.25 becomes 50. Upwards moves the
    // top, so that the bottom stays put.
    if (method == Image::FillMethod::Rightwards)
        area.setWidth(area.width() * amount);
    else if (method == Image::FillMethod::Upwards)
        area.setTop(area.bottom() - area.height() * amount);
    if (amount == 1 || method == Image::FillMethod::Rightwards || method == Image::FillMethod::Upwards)
        return {area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()};

    // The point on the rectangle's edge after `turns` of a turn from the top, going no further
    // than `amount`.
    const auto onEdge = [&](float turns) {
        const float angle = std::min(turns, amount) * 2 * Pi;
        const QPointF way(method == Image::FillMethod::Clockwise ? std::sin(angle) : -std::sin(angle),
                          -std::cos(angle));
        // Scales the direction so that its longer part becomes a half. An eighth of a turn gives
        // (0.71, -0.71) / 1.41 = (0.5, -0.5), which is the corner.
        const qreal reach = 2 * std::max(std::abs(way.x()), std::abs(way.y()));
        return area.center() + QPointF(way.x() * area.width(), way.y() * area.height()) / reach;
    };
    std::vector<QPointF> corners;
    // Each quarter is a quad from the centre round one corner of the rectangle. At 0.3 the second
    // quad starts at 0.25, and its last two points both stop at 0.3, which leaves a triangle.
    for (float quarter = 0; quarter < amount; quarter += 0.25f)
        corners.insert(corners.end(),
                       {area.center(), onEdge(quarter), onEdge(quarter + 0.125f), onEdge(quarter + 0.25f)});
    return corners;
}

/// The axes along which `tile`, placed for a tiled image, has to repeat to cover `bounds`. One tile that spans an axis
/// is clamped along it, since repeating would bleed its far edge into its near one as a line of the other's colour.
Qt::Orientations TiledAxes(const QRectF& tile, const QRectF& bounds) {
    // Tiles and bounds come from sizes in units that are not always exact in floats.
    constexpr qreal Slack = 0.01;
    Qt::Orientations axes;
    if (tile.left() > bounds.left() + Slack || tile.right() < bounds.right() - Slack)
        axes |= Qt::Horizontal;
    if (tile.top() > bounds.top() + Slack || tile.bottom() < bounds.bottom() - Slack)
        axes |= Qt::Vertical;
    return axes;
}

// Cuts the item into three rows and columns, of which the outer ones keep the border's size. With
// borders of 30 on both sides, a width of 40 and a multiplier of 1, the scale is 40 / 60 and the
// cuts fall at 0, 20, 20 and 40, so the middle column is empty. The lower limit of 1 keeps a
// sprite without borders from dividing by zero.
Vertices NineSlices(QSizeF size, Vec2 sprite, Insets border, float multiplier, VertexColor tint) {
    // Borders that do not fit shrink alike, so that corners keep their shape.
    const float scale = std::min({1 / multiplier, float(size.width()) / std::max(border.Horizontal(), 1.f),
                                  float(size.height()) / std::max(border.Vertical(), 1.f)});
    const float x[] = {0, border.Left * scale, float(size.width()) - border.Right * scale, float(size.width())};
    const float y[] = {0, border.Top * scale, float(size.height()) - border.Bottom * scale, float(size.height())};
    // Texture cuts are fractions of the sprite and ignore the scale, so a shrunken border still
    // shows all of its picture.
    const float u[] = {0, border.Left / sprite.X, 1 - border.Right / sprite.X, 1};
    const float v[] = {0, border.Top / sprite.Y, 1 - border.Bottom / sprite.Y, 1};

    Vertices vertices;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (const auto& [i, j] :
                 {std::pair{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}})
                vertices.push_back({x[i], y[j], u[i], v[j], tint});
    return vertices;
}

QuadNode::Shading ShadingOf(Graphic::Material material) {
    switch (material) {
    case Graphic::Material::Greyscale: return QuadNode::Shading::Greyscale;
    case Graphic::Material::Shimmer: return QuadNode::Shading::Shimmer;
    default: return QuadNode::Shading::Plain;
    }
}

// Images waiting for `PrepareChanged`. The pointers turn null if an image is destroyed while it
// waits.
std::vector<QPointer<Image>> s_changed;

} // namespace

void Image::PrepareChanged() {
    // The list is taken out first, so an image queued during the loop waits for the next call
    // instead of changing the list being walked.
    for (const QPointer<Image>& image : std::exchange(s_changed, {})) {
        if (!image)
            continue;
        image->_isQueued = false;
        // An image without a size is dropped here, and gets queued again when its size changes.
        if (!image->_sprite.empty() && !image->size().isEmpty())
            SpriteCache::Prepare(image->_sprite, image->PicturePixels());
    }
}

void Image::geometryChange(const QRectF& current, const QRectF& previous) {
    Graphic::geometryChange(current, previous);
    if (current.size() != previous.size())
        QueuePreparation();
}

void Image::QueuePreparation() {
    // The flag keeps an image from being queued twice, however often it changes between two calls.
    if (!std::exchange(_isQueued, true))
        s_changed.emplace_back(this);
}

void Image::SetSprite(const std::string& key) {
    if (std::exchange(_sprite, key) == key)
        return;
    // Reading it now reports a wrong key where it is set, even if the image is never drawn.
    SpriteSize();
    // `ContentWidth` and `ContentHeight` depend on the sprite's proportions, which may now differ.
    ContentChanged();
    QueuePreparation();
    Q_EMIT LookChanged();
}

Vec2 Image::SpriteSize() const {
    return _sprite.empty() ? Vec2{} : SpriteCache::NativeSize(_sprite);
}

void Image::SetBorderList(const QList<qreal>& sides) {
    _border = Insets::FromList(sides);
    Q_EMIT LookChanged();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // Sizes are divided by this, so zero and negative values are raised to 0.01.
    _pixelsPerUnitMultiplier = std::max(multiplier, 0.01f);
    Q_EMIT LookChanged();
}

void Image::SetFillAmount(float amount) {
    // Both sides are clamped, so going from 1 to 1.5 counts as no change.
    if (std::exchange(_fillAmount, Clamp01(amount)) != Clamp01(amount))
        Q_EMIT LookChanged();
}

void Image::SetTileOffset(Vec2 offset) {
    _tileOffset = offset;
    update();
}

float Image::ContentWidth() {
    const Vec2 sprite = SpriteSize();
    if (_mode != Mode::Fit || _sprite.empty())
        return 0;
    // A sprite of 200 by 100 in a given height of 50 is 100 wide; without a given height it takes
    // its own width.
    return GivenSize().Y > 0 ? GivenSize().Y * sprite.X / sprite.Y : sprite.X;
}

float Image::ContentHeight(float width) {
    const Vec2 sprite = SpriteSize();
    return _mode == Mode::Fit && !_sprite.empty() ? width * sprite.Y / sprite.X : 0;
}

// The size of the whole sprite, even where only part of it shows. A sprite of 100 by 50 in an item
// of 200 by 200 is 200 by 100 for `Fit` and 400 by 200 for `Cover`. Tiles take the sprite's own
// size, halved by a multiplier of 2.
QSizeF Image::DrawnSize() const {
    const QSizeF sprite(SpriteSize().X, SpriteSize().Y);
    switch (_mode) {
    case Mode::Fit: return sprite.scaled(size(), Qt::KeepAspectRatio);
    case Mode::Cover: return sprite.scaled(size(), Qt::KeepAspectRatioByExpanding);
    case Mode::Stretch: return size();
    default: return sprite / _pixelsPerUnitMultiplier;
    }
}

QSize Image::PicturePixels() const {
    // Preparing and painting both use this, so that they ask the cache for the same size while the
    // item's scale stays the same.
    return (DrawnSize() * PixelsPerUnit()).toSize();
}

QSGNode* Image::Paint(QSGNode* node) {
    if (_sprite.empty() || _fillAmount <= 0)
        return nullptr;

    const VertexColor tint(GetColor());
    // Where the whole sprite would lie; texture coordinates are measured from it. A `Cover`
    // picture 400 wide in an item of 200 starts at -100, so the item shows 0.25 to 0.75 of it.
    QRectF whole({}, DrawnSize());
    Vertices vertices;
    if (_mode == Mode::Sliced) {
        vertices = NineSlices(size(), SpriteSize(), _border, _pixelsPerUnitMultiplier, tint);
    } else {
        // Tiles start from the bottom left, and only the fraction of the offset counts: 1.25
        // across moves them left by a quarter of a tile.
        if (_mode == Mode::Tiled)
            whole.moveBottomLeft({-std::fmod(_tileOffset.X, 1) * whole.width(),
                                  height() + std::fmod(_tileOffset.Y, 1) * whole.height()});
        else
            whole.moveCenter(boundingRect().center());
        for (const QPointF& at :
             FilledPart(_mode == Mode::Fit ? whole : boundingRect(), _fillMethod, Clamp01(_fillAmount)))
            vertices.push_back({float(at.x()), float(at.y()), float((at.x() - whole.x()) / whole.width()),
                                float((at.y() - whole.y()) / whole.height()), tint});
    }

    // An existing node is one that an earlier call returned, so it is a `QuadNode`.
    auto* quads = node ? static_cast<QuadNode*>(node) : new QuadNode;
    const auto texture = SpriteCache::Texture(window(), _sprite, PicturePixels());
    quads->SetShading(ShadingOf(GetMaterial()), texture,
                      _mode == Mode::Tiled ? TiledAxes(whole, boundingRect()) : Qt::Orientations(),
                      float(Time::Realtime()));
    quads->SetQuads(vertices);
    // The shimmer moves only when the image is painted again with a later time, so each painting
    // asks for the next.
    if (GetMaterial() == Material::Shimmer)
        update();
    return quads;
}

} // namespace pw

#include "moc_Image.cpp"
