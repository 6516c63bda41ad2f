#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Ui/RectItem.h"

namespace pw {

/// A rectangle that draws something in a colour: the base of `Box`, `Image` and `Label`.
class Graphic : public RectItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ GetColor WRITE SetColor NOTIFY ColorChanged)
    Q_PROPERTY(Material material READ GetMaterial WRITE SetMaterial NOTIFY LookChanged)

public:
    enum class Material {
        Default,
        Greyscale,
        /// A glint passes over it every two seconds. Only images show it.
        Shimmer,
    };
    Q_ENUM(Material)

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { SetColor({_color.R, _color.G, _color.B, alpha}); }

    Material GetMaterial() const { return _material; }
    void SetMaterial(Material material);

    /// A disabled graphic neither draws nor takes touches. Unlike deactivating it, this leaves its children alone.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    bool TakesTouches() const override { return _isEnabled && IsRaycastTarget(); }

Q_SIGNALS:
    void ColorChanged();
    void LookChanged();

protected:
    Graphic();

    /// Brings `node` up to date, or makes it if it is null. Not called while there is nothing to see.
    virtual QSGNode* Paint(QSGNode* node) = 0;
    /// `color` as the material shows it.
    QColor Shown(const QColor& color) const;
    /// Window pixels to one unit of this item. An item that is scaled down counts as full size, since it is most
    /// likely popping in.
    float PixelsPerUnit() const;

    void geometryChange(const QRectF& current, const QRectF& previous) override;

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) final;

    Color _color;
    Material _material = Material::Default;
    bool _isEnabled = true;
};

} // namespace pw
