#pragma once

#include "Platform/Ui/Graphic.h"

namespace pw {

/// An SVG picture, multiplied by the graphic's colour. It draws nothing without a sprite, and takes touches only if
/// told to.
class Image : public Graphic {
    Q_OBJECT
    /// An asset key, such as "Art/UI/StarGold.svg".
    Q_PROPERTY(QString sprite READ SpriteKey WRITE SetSpriteKey NOTIFY LookChanged)
    Q_PROPERTY(Mode mode MEMBER _mode NOTIFY LookChanged)
    /// For `Sliced`: the sides that do not stretch, in the sprite's units: `[all]` or `[left, top, right, bottom]`.
    Q_PROPERTY(QList<qreal> border READ BorderList WRITE SetBorderList NOTIFY LookChanged)
    Q_PROPERTY(float pixelsPerUnitMultiplier MEMBER _pixelsPerUnitMultiplier NOTIFY LookChanged)
    Q_PROPERTY(FillMethod fillMethod MEMBER _fillMethod NOTIFY LookChanged)
    Q_PROPERTY(float fillAmount MEMBER _fillAmount NOTIFY LookChanged)

public:
    enum class Mode {
        /// As large as fits, in its own proportions.
        Fit,
        /// As small as covers the rectangle, in its own proportions, and cut off.
        Cover,
        Stretch,
        Sliced,
        Tiled,
    };
    Q_ENUM(Mode)

    /// The way in which a growing `FillAmount` uncovers the picture. Not for sliced images.
    enum class FillMethod { Rightwards, Upwards, Clockwise, Anticlockwise };
    Q_ENUM(FillMethod)

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(const std::string& key);
    /// Zero without a sprite.
    Vec2 SpriteSize() const;
    void SetNativeSize() { SetSizeDelta(SpriteSize()); }

    Insets Border() const { return _border; }
    /// Above 1, borders and tiles are drawn smaller than the sprite has them.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    /// How much of the picture shows, 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// Moves the pattern of a tiled image left and down, in tiles.
    Vec2 TileOffset() const { return _tileOffset; }
    void SetTileOffset(Vec2 offset);

    float ContentWidth() override;
    float ContentHeight(float width) override;

    /// Has the pictures of the images that changed in this frame drawn ahead, on other threads, at the sizes at which
    /// they would now be shown, shown or not. A page that opens then finds most of them drawn. Call it when the
    /// frame's layout is done.
    static void PrepareChanged();

protected:
    void geometryChange(const QRectF& current, const QRectF& previous) override;

private:
    QString SpriteKey() const { return QString::fromStdString(_sprite); }
    void SetSpriteKey(const QString& key) { SetSprite(key.toStdString()); }
    QList<qreal> BorderList() const { return _border.ToList(); }
    void SetBorderList(const QList<qreal>& sides);

    QSGNode* Paint(QSGNode* node) override;
    /// The size at which one whole copy of the sprite is drawn.
    QSizeF DrawnSize() const;
    QSize PicturePixels() const;
    void QueuePreparation();

    std::string _sprite;
    Mode _mode = Mode::Fit;
    Insets _border;
    float _pixelsPerUnitMultiplier = 1;
    FillMethod _fillMethod = FillMethod::Rightwards;
    float _fillAmount = 1;
    Vec2 _tileOffset;
    bool _isQueued = false;
};

} // namespace pw
