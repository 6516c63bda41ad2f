#include "Platform/Ui/InputField.h"

#include "Platform/Ui/Input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

namespace pw {

PW_QML_TYPE(InputField)

namespace {

constexpr double BlinkSeconds = 1;
constexpr QChar PasswordDot(0x2022);

bool IsAllowed(char32_t character, InputField::ContentType type) {
    switch (type) {
    case InputField::ContentType::Code: return character < 128 && QChar::isLetterOrNumber(character);
    case InputField::ContentType::EmailAddress: return QChar::isPrint(character) && !QChar::isSpace(character);
    default: return QChar::isPrint(character);
    }
}

} // namespace

void InputField::SetText(const std::string& text) {
    Replace(0, int(_text.size()), QString::fromStdString(text));
}

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    SetText(Text());
}

void InputField::OnCreated() {
    Selectable::OnCreated();
    Show();
}

void InputField::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    const float x = _label->InverseTransformPoint(eventData.Position).X - _label->LocalRect().Min.X;
    _caretPosition = 0;
    for (int next = Neighbour(0, true); next > _caretPosition; next = Neighbour(next, true)) {
        if (x < (_label->CaretX(_caretPosition) + _label->CaretX(next)) / 2)
            break;
        _caretPosition = next;
    }
    Show();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    _isEditing = true;
    _caretPosition = int(_text.size());
    Input::Typed.Subscribe(this, &InputField::OnTyped);
    Input::SetTyping(true);
    Show();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    if (!std::exchange(_isEditing, false))
        return;
    Input::Typed.Unsubscribe(this);
    Input::SetTyping(false);
    Show();
    EditEnded.Raise(Text());
}

void InputField::OnLateFrameUpdate() {
    if (!_isEditing)
        return;
    // The menu round the field has closed or been covered.
    if (!IsInteractable())
        return ClearSelection();
    _caret->SetEnabled(std::fmod(Time::Realtime() - _lastEditTime, BlinkSeconds) < BlinkSeconds / 2);
    _caret->SetAnchoredPosition({_label->CaretX(_caretPosition), 0});
}

void InputField::OnTyped(const Keystroke& stroke) {
    const bool isPaste = stroke.Key == Qt::Key_V && stroke.Modifiers == Qt::ControlModifier;
    switch (stroke.Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: ClearSelection(); return Submitted.Raise(Text());
    case Qt::Key_Backspace: return Replace(Neighbour(_caretPosition, false), _caretPosition, {});
    case Qt::Key_Delete: return Replace(_caretPosition, Neighbour(_caretPosition, true), {});
    case Qt::Key_Left:
    case Qt::Key_Right: _caretPosition = Neighbour(_caretPosition, stroke.Key == Qt::Key_Right); break;
    case Qt::Key_Home: _caretPosition = 0; break;
    case Qt::Key_End: _caretPosition = int(_text.size()); break;
    default:
        return Replace(_caretPosition, _caretPosition, isPaste ? QGuiApplication::clipboard()->text() : stroke.Text);
    }
    Show();
}

void InputField::Replace(int from, int to, const QString& text) {
    const QString before = _text.left(from), after = _text.mid(to);
    const qsizetype room = _characterLimit - (before + after).toUcs4().size();
    std::u32string accepted;
    for (const char32_t character : text.toUcs4()) {
        if (std::ssize(accepted) < room && IsAllowed(character, _contentType))
            accepted += _contentType == ContentType::Code ? QChar::toUpper(character) : character;
    }

    const QString previous = std::exchange(_text, before + QString::fromStdU32String(accepted) + after);
    _caretPosition = int(_text.size() - after.size());
    Show();
    if (_text != previous)
        ValueChanged.Raise(Text());
}

int InputField::Neighbour(int position, bool isAfter) const {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, _text);
    finder.setPosition(position);
    const qsizetype found = isAfter ? finder.toNextBoundary() : finder.toPreviousBoundary();
    return found < 0 ? position : int(found);
}

void InputField::Show() {
    _label->SetText(_contentType == ContentType::Password ? QString(_text.size(), PasswordDot).toStdString() : Text());
    if (_placeholder)
        _placeholder->SetEnabled(_text.isEmpty());
    _caret->SetEnabled(_isEditing);
    _lastEditTime = Time::Realtime();
}

} // namespace pw

#include "moc_InputField.cpp"
