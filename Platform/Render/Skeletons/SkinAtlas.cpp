/*
 * Turns SVG pictures into one sheet of cells, one for each named element directly below a
 * picture's root. The constructor cuts and packs once, in the pictures' units; `Upload` rasterises
 * that same layout at the scale asked for and keeps the results by level. Texture coordinates are
 * shares of the sheet's size in units, so they hold for every level.
 */
#include "Platform/Render/Skeletons/SkinAtlas.h"

#include "Platform/Assets/Assets.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace pw {

namespace {

/// In the pictures' units. Keeps neighbours apart down to about half a pixel a unit.
constexpr float Margin = 2;
constexpr float SmallestScale = 0.5f;
constexpr float LargestSide = 2048;

} // namespace

std::shared_ptr<SkinAtlas> SkinAtlas::Of(const std::vector<std::string>& pictures) {
    static std::map<std::vector<std::string>, std::weak_ptr<SkinAtlas>> worn;
    // The map holds weak pointers, so an atlas lives only as long as its users. If the constructor
    // throws, the empty entry it leaves counts as expired and goes at the next call.
    std::erase_if(worn, [](const auto& entry) { return entry.second.expired(); });
    auto atlas = worn[pictures].lock();
    if (!atlas)
        worn[pictures] = atlas = std::shared_ptr<SkinAtlas>(new SkinAtlas(pictures));
    return atlas;
}

SkinAtlas::SkinAtlas(const std::vector<std::string>& pictures) {
    for (const std::string& key : pictures)
        CutApart(key);
    Pack();
}

void SkinAtlas::CutApart(const std::string& key) {
    const QByteArray text = QByteArray::fromStdString(Assets::Read(key));
    const auto picture = std::make_shared<QSvgRenderer>(text);
    if (!picture->isValid())
        throw Exception(fmt::format("Cannot read the picture '{0}'.", key));

    QXmlStreamReader xml(text);
    // The first read enters the root, the later ones step from child to child. Skipping a child's
    // content means that ids nested deeper are not cut out.
    for (xml.readNextStartElement(); xml.readNextStartElement(); xml.skipCurrentElement()) {
        const QString id = xml.attributes().value("id").toString();
        if (id.isEmpty())
            continue;
        const QRectF bounds = picture->boundsOnElement(id);
        const Attachment attachment{.Name = id.toStdString(),
                                    .Area = Rect{bounds.topLeft(), bounds.bottomRight()}.Grown(Margin),
                                    .Picture = picture};
        // A later picture replaces an attachment of the same name but keeps its place in the
        // order, so the order of `pictures` matters.
        const auto earlier = std::ranges::find(_attachments, attachment.Name, &Attachment::Name);
        if (earlier == _attachments.end())
            _attachments.push_back(attachment);
        else
            *earlier = attachment;
    }
}

// In rows, tallest first, on a sheet that is about square.
void SkinAtlas::Pack() {
    std::vector<Attachment*> byHeight;
    float area = 0;
    for (Attachment& attachment : _attachments) {
        byHeight.push_back(&attachment);
        area += attachment.Area.Width() * attachment.Area.Height();
        // At least as wide as the widest cell, so each fits a row. Cells of 400 square units in
        // all give 1.15 * 20 = 23; the extra width makes up for the height that uneven rows waste.
        _size.X = std::max({_size.X, attachment.Area.Width(), 1.15f * std::sqrt(area)});
    }
    // Sorts pointers, because `_attachments` itself must keep the order in which it is drawn.
    std::ranges::stable_sort(byHeight, std::greater(), [](const Attachment* a) { return a->Area.Height(); });

    Vec2 corner;
    for (Attachment* attachment : byHeight) {
        if (corner.X + attachment->Area.Width() > _size.X)
            corner = {0, _size.Y};
        attachment->Corner = corner;
        corner.X += attachment->Area.Width();
        _size.Y = std::max(_size.Y, corner.Y + attachment->Area.Height());
    }
}

Rect SkinAtlas::UvOf(const Attachment& attachment) const {
    const Vec2 perUnit{1 / _size.X, 1 / _size.Y};
    return {attachment.Corner * perUnit, (attachment.Corner + attachment.Area.Size()) * perUnit};
}

// Sizes go up in half octaves. One that is a step too large serves as well, or a squash would rasterise it anew.
std::shared_ptr<QSGTexture> SkinAtlas::Upload(QQuickWindow& window, float scale) {
    const float largestScale = LargestSide / std::max(_size.X, _size.Y);
    // Scale 3 gives 2 * log2(3) = 3.17, so level 4, which is 4 pixels a unit.
    const int level = CeilToInt(2 * std::log2(std::min(std::max(scale, SmallestScale), largestScale)));
    if (const auto kept = _levels.lower_bound(level); kept != _levels.end() && kept->first <= level + 1)
        return kept->second;

    // Rounding the level up can pass the largest scale, so the limit is applied again.
    const Vec2 pixels = _size * std::min(std::exp2(float(level) / 2), largestScale);
    QImage image(CeilToInt(pixels.X), CeilToInt(pixels.Y), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Scaled by the rounded image size, so that the sheet fills the image exactly and the texture
    // coordinates fit.
    painter.scale(image.width() / _size.X, image.height() / _size.Y);
    for (const Attachment& attachment : _attachments) {
        // Takes off the margin that `CutApart` added, which leaves it transparent around the
        // element.
        const Rect cell = Rect{attachment.Corner, attachment.Corner + attachment.Area.Size()}.Grown(-Margin);
        attachment.Picture->render(&painter, QString::fromStdString(attachment.Name), QRectF(cell.Min, cell.Max));
    }
    painter.end();
    return _levels[level] = std::shared_ptr<QSGTexture>(window.createTextureFromImage(image));
}

} // namespace pw
