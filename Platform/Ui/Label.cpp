#include "Platform/Ui/Label.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Ui/Drawing/GlyphAtlas.h"
#include "Platform/Ui/Drawing/QuadNode.h"
#include "Platform/Ui/Drawing/TextBlock.h"

namespace pw {

PW_QML_TYPE(Label)

namespace {

using GlyphAtlas::EmSize;
using GlyphAtlas::Spread;

constexpr float NoWrap = 1e6f;
constexpr float WidestOutline = 0.2f;
/// How far the outline is drawn out downwards, as a share of its width.
constexpr float OutlineDrop = 0.55f;

/// A piece of the atlas and where it goes in the text block.
struct Stamp {
    GlyphAtlas::Entry Field;
    const StyledText::Span* Style;
};

/// An underline is the middle of an underscore, stretched.
Stamp Underline(const TextBlock::Stretch& stretch, const QRawFont& font) {
    auto [bounds, texels] = GlyphAtlas::Find(font, font.glyphIndexesForString("_").value(0));
    return {{{stretch.Bounds.x(), stretch.Baseline + bounds.y(), stretch.Bounds.width(), bounds.height()},
             {texels.center().x(), texels.y(), 0, texels.height()}},
            stretch.Style};
}

std::vector<Stamp> StampsOf(const TextBlock& block) {
    const std::vector<TextBlock::Glyph> glyphs = block.Glyphs();
    std::vector<Stamp> stamps;
    for (const TextBlock::Glyph& glyph : glyphs) {
        const auto [bounds, texels] = GlyphAtlas::Find(glyph.Font, glyph.Index);
        if (!bounds.isEmpty())
            stamps.push_back({{bounds.translated(glyph.Origin), texels}, glyph.Style});
    }
    for (const TextBlock::Stretch& stretch : block.Stretches())
        if (stretch.Style->IsUnderlined && !glyphs.empty())
            stamps.push_back(Underline(stretch, glyphs.front().Font));
    return stamps;
}

} // namespace

Label::Label() {
    connect(this, &Label::ContentEdited, this, [this] {
        _block.reset();
        ContentChanged();
        update();
    });
}

Label::~Label() = default;

void Label::SetText(const std::string& text) {
    _localized = LocalizedString();
    Show(text);
}

void Label::SetLocalized(const LocalizedString& entry) {
    if (entry.IsEmpty())
        return SetText({});
    if (std::exchange(_localized, entry).IsEmpty())
        Localization::SelectedLocaleChanged.Subscribe(this, &Label::Translate);
    Translate();
}

// A template may bind both `text` and `localized` and leave one of them empty.
void Label::SetQmlText(const QString& text) {
    if (!text.isEmpty() || _localized.IsEmpty())
        SetText(text.toStdString());
}

void Label::SetLocalizedReference(const QString& reference) {
    if (!reference.isEmpty() || !_localized.IsEmpty())
        SetLocalized(LocalizedString(reference.toStdString()));
}

void Label::componentComplete() {
    Graphic::componentComplete();
    Translate();
}

void Label::Translate() {
    if (isComponentComplete() && !_localized.IsEmpty())
        Show(_usesMarkup ? _localized.GetLocalizedString(EscapeMarkup) : _localized.GetLocalizedString());
}

void Label::Show(const std::string& text) {
    if (_text == text)
        return;
    _text = text;
    Q_EMIT ContentEdited();
    TextChanged.Raise(_text);
}

void Label::SetGradient(std::optional<TextGradient> gradient) {
    _gradient = gradient;
    Q_EMIT LookChanged();
}

void Label::SetBottomColor(const QColor& color) {
    SetGradient(color.isValid() ? std::optional(TextGradient{Theme::White, Theme::White, color, color}) : std::nullopt);
}

void Label::SetLinkColor(Color color) {
    _linkColor = color;
    Q_EMIT LookChanged();
}

TextBlock& Label::Block() {
    if (!_block) {
        _block = std::make_unique<TextBlock>();
        _block->SetText(_usesMarkup ? StyledText::FromMarkup(QmlText()) : StyledText::Plain(QmlText()));
    }
    return *_block;
}

float Label::Padding() const {
    return std::min(_outline, WidestOutline) * EmSize;
}

float Label::ContentWidth() {
    return _text.empty() ? 0 : std::ceil((Block().Wrap(NoWrap).width() + 2 * Padding() + 1) * _fontSize / EmSize);
}

float Label::ContentHeight(float width) {
    const float scale = _fontSize / EmSize;
    return Block().Wrap(_wraps ? std::max(width / scale - 2 * Padding(), 1.f) : NoWrap).height() * scale;
}

Label::Placement Label::Place() {
    const auto sizeAt = [this](float scale) {
        const float room = std::max<float>(width() / scale - 2 * Padding(), 1);
        return (Block().Wrap(_wraps ? room : NoWrap) + QSizeF(2 * Padding(), 0)) * scale;
    };
    float scale = _fontSize / EmSize;
    QSizeF text = sizeAt(scale);
    // Smaller text breaks into lines differently, so wrapped text gets there in steps.
    for (int step = 0; _shrinks && step < 30; ++step) {
        const float fit = std::min(width() / text.width(), height() / text.height());
        if (!(fit > 0 && fit < 0.999f))
            break;
        scale *= _wraps ? std::max(fit, 0.95f) : fit;
        text = sizeAt(scale);
    }

    const Vec2 side = Anchor::PointOf(_alignment);
    Block().Align(side.X);
    return {{(width() - text.width()) * side.X + Padding() * scale, (height() - text.height()) * (1 - side.Y)}, scale};
}

std::optional<std::string> Label::LinkAt(Vec2 point) {
    const Placement place = Place();
    const Vec2 local = InverseTransformPoint(point);
    const QPointF inItem(local.X - LocalRect().Min.X, LocalRect().Max.Y - local.Y);
    for (const TextBlock::Stretch& stretch : Block().Stretches())
        if (stretch.Style->Link >= 0 && stretch.Bounds.contains((inItem - place.Origin) / place.Scale))
            return Block().Text().Links[stretch.Style->Link].toStdString();
    return {};
}

float Label::CaretX(int index) {
    const Placement place = Place();
    return place({Block().CaretX(index), 0}).x();
}

QSGNode* Label::Paint(QSGNode* node) {
    if (_text.empty())
        return nullptr;
    const Placement place = Place();
    const std::vector<Stamp> stamps = StampsOf(Block());

    std::vector<QuadNode::Vertex> vertices;
    const auto add = [&](const GlyphAtlas::Entry& field, float growth, float drop, std::array<VertexColor, 4> tints) {
        // Only as much of the field's margin is drawn as this pass can reach.
        const float trim = std::max(0.f, Spread - growth - 1.5f / (place.Scale * PixelsPerUnit()));
        const float trimX = field.Texels.width() > 0 ? trim : 0;
        const QPolygonF corners(field.Bounds.adjusted(trimX, trim + drop, -trimX, drop - trim));
        const QPolygonF texels(field.Texels.adjusted(trimX, trim, -trimX, -trim));
        for (int i = 0; i < 4; ++i) {
            const QPointF at = place(corners[i]);
            vertices.push_back({float(at.x()), float(at.y()), float(texels[i].x()), float(texels[i].y()), tints[i],
                                0.5f - growth / (2 * Spread), 1.f / (2 * Spread)});
        }
    };

    if (_outline > 0) {
        const VertexColor ink(Shown(_outlineColor), Clamp01(Alpha()));
        for (const float drop : {Padding() * OutlineDrop, 0.f})
            for (const Stamp& stamp : stamps)
                add(stamp.Field, Padding(), drop, {ink, ink, ink, ink});
    }
    const TextGradient gradient = _gradient.value_or(TextGradient{});
    for (const Stamp& stamp : stamps) {
        const QColor& tint = stamp.Style->Link >= 0 ? _linkColor : stamp.Style->Tint;
        const Color color = tint.isValid() ? Color(tint) * Color(1, 1, 1, Alpha()) : GetColor();
        const auto shade = [&](Color corner) { return VertexColor(Shown(color * corner)); };
        add(stamp.Field, 0, 0,
            {shade(gradient.TopLeft), shade(gradient.TopRight), shade(gradient.BottomRight),
             shade(gradient.BottomLeft)});
    }

    auto* quads = node ? static_cast<QuadNode*>(node) : new QuadNode;
    quads->SetShading(QuadNode::Shading::Glyph, nullptr);
    quads->SetQuads(vertices);
    return quads;
}

} // namespace pw

#include "moc_Label.cpp"
