#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Localization/LocalizedString.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Theme.h"

namespace pw {

class TextBlock;

/// Colours for the corners of every letter, multiplied by the label's colour.
struct TextGradient {
    Color TopLeft, TopRight, BottomLeft, BottomRight;

    bool operator==(const TextGradient&) const = default;
};

/// Text in the theme's typeface: white with an ink outline, centred, on one line that shrinks to fit, unless told
/// otherwise. It takes touches only if told to.
class Label : public Graphic {
    Q_OBJECT
    /// Shown as it is. Words belong in `localized`.
    Q_PROPERTY(QString text READ QmlText WRITE SetQmlText NOTIFY ContentEdited)
    /// "KEY" or "Table/KEY".
    Q_PROPERTY(QString localized READ LocalizedReference WRITE SetLocalizedReference NOTIFY ContentEdited)
    /// Lets the text use `<color=#rrggbb>`, `<u>`, `<link=id>` and `<br>`. Never for what a player typed.
    Q_PROPERTY(bool markup MEMBER _usesMarkup NOTIFY ContentEdited)
    Q_PROPERTY(float fontSize MEMBER _fontSize NOTIFY ContentEdited)
    Q_PROPERTY(bool wrap MEMBER _wraps NOTIFY ContentEdited)
    /// Whether text that is too large for the rectangle is drawn smaller.
    Q_PROPERTY(bool shrink MEMBER _shrinks NOTIFY LookChanged)
    Q_PROPERTY(pw::Anchor::Preset align MEMBER _alignment NOTIFY LookChanged)
    /// As a share of the font size, up to 0.2. Use 0 for dark text.
    Q_PROPERTY(float outline MEMBER _outline NOTIFY LookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER _outlineColor NOTIFY LookChanged)
    /// If set, the letters shade from `color` at the top to `color` times this.
    Q_PROPERTY(QColor bottomColor READ BottomColor WRITE SetBottomColor NOTIFY LookChanged)
    Q_PROPERTY(QColor linkColor MEMBER _linkColor NOTIFY LookChanged)

public:
    /// Raised with the new text, also when a change of language brought it.
    Event<const std::string&> TextChanged;

    Label();
    ~Label() override;

    const std::string& Text() const { return _text; }
    /// Also ends the binding to a localized string.
    void SetText(const std::string& text);

    /// Empty if there is none.
    const LocalizedString& Localized() const { return _localized; }
    /// Shows the entry, now and after every change of language. In markup its arguments are escaped.
    void SetLocalized(const LocalizedString& entry);
    /// Fills {0}, {1} and so on of the entry that is shown.
    template <class... Values>
    void SetArguments(const Values&... arguments) {
        SetLocalized(_localized.With(arguments...));
    }

    float FontSize() const { return _fontSize; }
    const std::optional<TextGradient>& Gradient() const { return _gradient; }
    void SetGradient(std::optional<TextGradient> gradient);
    void SetLinkColor(Color color);

    /// The id of the link at a point of the screen.
    std::optional<std::string> LinkAt(Vec2 point);
    /// How far from the left side the character at `index`, in UTF-16 units, begins.
    float CaretX(int index);

    float ContentWidth() override;
    float ContentHeight(float width) override;
    bool GivesWay() const override { return _shrinks || _wraps; }

Q_SIGNALS:
    void ContentEdited();

private:
    /// Takes the text block's points to the item's.
    struct Placement {
        QPointF Origin;
        float Scale;

        QPointF operator()(QPointF point) const { return Origin + point * Scale; }
    };

    QString QmlText() const { return QString::fromStdString(_text); }
    void SetQmlText(const QString& text);
    QString LocalizedReference() const { return _localized; }
    void SetLocalizedReference(const QString& reference);
    QColor BottomColor() const { return _gradient ? QColor(_gradient->BottomLeft) : QColor(); }
    void SetBottomColor(const QColor& color);

    void componentComplete() override;
    void Translate();
    void Show(const std::string& text);
    TextBlock& Block();
    float Padding() const;
    Placement Place();
    QSGNode* Paint(QSGNode* node) override;

    std::string _text;
    LocalizedString _localized;
    bool _usesMarkup = false;
    float _fontSize = Theme::BodySize;
    bool _wraps = false;
    bool _shrinks = true;
    Anchor::Preset _alignment = Anchor::Center;
    float _outline = 0.11f;
    QColor _outlineColor = Theme::Ink;
    QColor _linkColor = Theme::Blue;
    std::optional<TextGradient> _gradient;
    /// Null until the text is measured or drawn.
    std::unique_ptr<TextBlock> _block;
};

} // namespace pw
