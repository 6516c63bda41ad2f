#pragma once

#include "Platform/Ui/Label.h"
#include "Platform/Ui/Selectable.h"

namespace pw {

struct Keystroke;

/// One line of text that the player types. It has the keyboard for as long as it is the selected control.
class InputField : public Selectable {
    Q_OBJECT
    Q_PROPERTY(pw::Label* label MEMBER _label REQUIRED)
    /// Shown while there is no text.
    Q_PROPERTY(pw::Label* placeholder MEMBER _placeholder)
    /// A child of the label, anchored to its left side.
    Q_PROPERTY(pw::Graphic* caret MEMBER _caret REQUIRED)
    Q_PROPERTY(int characterLimit MEMBER _characterLimit)
    Q_PROPERTY(ContentType contentType MEMBER _contentType)

public:
    enum class ContentType {
        Standard,
        /// Latin letters and digits, in capitals.
        Code,
        /// No spaces.
        EmailAddress,
        /// Shown as dots.
        Password,
    };
    Q_ENUM(ContentType)

    Event<const std::string&> ValueChanged;
    /// The enter key was pressed.
    Event<const std::string&> Submitted;
    /// The keyboard was given up, for whatever reason.
    Event<const std::string&> EditEnded;

    std::string Text() const { return _text.toStdString(); }
    /// Passes through the same limit and filter as typing.
    void SetText(const std::string& text);
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    void SetContentType(ContentType type);

    void OnPointerDown(const PointerEventData& eventData) override;

protected:
    void OnCreated() override;
    void OnLateFrameUpdate() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void OnTyped(const Keystroke& stroke);
    /// Puts what is allowed of `text` in place of the characters between the two positions.
    void Replace(int from, int to, const QString& text);
    /// The caret position one character before or after `position`.
    int Neighbour(int position, bool isAfter) const;
    void Show();

    Ref<Label> _label;
    Ref<Label> _placeholder;
    Ref<Graphic> _caret;
    int _characterLimit = 256;
    ContentType _contentType = ContentType::Standard;

    QString _text;
    int _caretPosition = 0;
    double _lastEditTime = 0;
    bool _isEditing = false;
};

} // namespace pw
