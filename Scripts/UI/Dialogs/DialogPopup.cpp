/*
 * Shows queued messages one after another in a single dialog. Enqueue adds a request, WantsToOpen
 * decides when the next may appear, and OnOpening moves it from the queue into _currentBuilder and
 * builds its buttons. _currentBuilder stays valid while the message is open, since closing and
 * copying read it, and OnClosed resets it and starts a short pause. Exceptions announced through
 * ExceptionExtensions join the same queue.
 */
#include "Scripts/UI/Dialogs/DialogPopup.h"

#include "Platform/Localization/Localization.h"
#include "Platform/Services/Device/Sharing.h"
#include "Scripts/Infrastructure/Errors/ExceptionExtensions.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"

namespace pw {

PW_QML_TYPE(DialogPopup)

namespace {

constexpr double PauseBetweenMessages = 0.5;

Ref<DialogPopup> s_instance;

QColor FaceColor(DialogPopup::SkimmoFooterButtonColor color) {
    using enum DialogPopup::SkimmoFooterButtonColor;
    switch (color) {
    case Green: return Theme::Green;
    case Red: return Theme::Red;
    // The theme's purple stands in for pink, and a value without a case gets blue.
    case Pink: return Theme::Purple;
    case Yellow: return Theme::Yellow;
    default: return Theme::Blue;
    }
}

void ShowText(Label& label, const LocalizedString& localized, const std::string& plain) {
    if (localized.IsEmpty())
        label.SetText(plain);
    else
        label.SetLocalized(localized);
}

/// In the language that the developers read.
std::string ReportText(const Label& label) {
    // Plain text has no other language to look up and is returned as it is shown.
    if (label.Localized().IsEmpty())
        return label.Text();
    return Localization::TextIn(Localization::AvailableLocales().front(), label.Localized());
}

} // namespace

Ref<DialogPopup> DialogPopup::Instance() {
    return s_instance;
}

void DialogPopup::OnCreated() {
    if (!Claim(s_instance, *this))
        return;
    ModalDialog::OnCreated();
    _fades = {.In = 0.2f, .Out = 0.3f, .DimmerOut = 0.2f};
    ExceptionExtensions::DialogPopupRequested.Subscribe(
        this, [](const Exception& exception, const std::optional<std::string>& message) {
            ExceptionPreset().WithException(exception, message).Show();
        });
}

void DialogPopup::Enqueue(Builder request) {
    _messageQueue.push_back(std::move(request));
    // A new message cancels the pause, so the front of the queue may open at once, though not
    // during a scene transition.
    _nextOpeningTime = 0;
    OpenIfWanted();
}

bool DialogPopup::WantsToOpen() const {
    // After a message closes at 10.0, the next one waits until 10.5 unless Enqueue resets the
    // time.
    return !_messageQueue.empty() && Time::Now() >= _nextOpeningTime && !TransitionManager::IsTransitioning();
}

void DialogPopup::OnOpening() {
    if (_messageQueue.empty())
        throw InvalidOperationException("The message dialog was pushed without a message.");
    _currentBuilder = std::move(_messageQueue.front());
    _messageQueue.pop_front();

    _closeButton->Object().SetActive(_currentBuilder.CanBeClosed);
    ShowText(*_headerText, _currentBuilder.HeaderLocalizedString, _currentBuilder.HeaderString);
    ShowBody(_currentBuilder);
    _footerTransform->SetActive(!_currentBuilder.FooterButtons.empty());
    for (const DialogFooterButton& button : _currentBuilder.FooterButtons)
        AddFooterButton(button);
}

void DialogPopup::ShowBody(const Builder& request) {
    _bodyText->setProperty("align", request.BodyTextAlignment);
    if (!request.Exception)
        return ShowText(*_bodyText, request.BodyLocalizedString, request.BodyString);
    // The exception's localized text comes first, then BodyString, then the raw message. For an
    // exception "timeout" without a localized text, a BodyString of "Try later" is shown instead.
    // BodyLocalizedString plays no part here.
    ShowText(*_bodyText, request.Exception->LocalizedError.value_or(LocalizedString()),
             request.BodyString.empty() ? request.Exception->Message : request.BodyString);
}

void DialogPopup::AddFooterButton(const DialogFooterButton& button) {
    SceneObject& face = Instantiate(_footerButtonTemplate, _footerTransform);
    face.AsQObject().setProperty("color", FaceColor(button.Color));
    face.GetComponentInChildren<Label>(true)->SetLocalized(
        button.LocalizedString.IsEmpty() ? _defaultButtonLocalizedString : button.LocalizedString);
    // The button is captured by value, since OnClosed resets the builder it came from.
    face.Require<CustomButton>().OnClick.Subscribe(this, [this, button] { OnFooterButtonClicked(button); });
}

Task<> DialogPopup::OnFooterButtonClicked(DialogFooterButton button) {
    // Closing first lets the callback show another message. It also destroys the clicked button
    // and its handler, so the coroutine relies on its own copy of the parameter.
    if (button.ShouldCloseOnClick)
        co_await PopAsync(true, true);
    if (button.ClickCallback)
        button.ClickCallback();
}

void DialogPopup::OnClosed() {
    // Removed at once, so that the next message does not open with the buttons of this one.
    for (RectItem* button : _footerTransform->ChildRects())
        button->DestroyImmediate();
    _currentBuilder = {};
    _nextOpeningTime = Time::Now() + PauseBetweenMessages;
}

void DialogPopup::OnBackButtonPressed() {
    if (IsActive() && _currentBuilder.CanBeClosed)
        Pop();
}

void DialogPopup::OnTapToCloseButtonPressed() {
    // Goes through the back key's handler, so a tap closes the message only if CanBeClosed is set
    // too.
    if (_currentBuilder.CanTapEmptyAreaToClose)
        OnBackButtonPressed();
}

void DialogPopup::OnCopyMessageButtonClicked() {
    std::string text = fmt::format("{0}\n{1}\n", ReportText(*_headerText), ReportText(*_bodyText));
    // The body may show a friendlier text, so the type and the raw message are added after a blank
    // line: header, body, blank line, "Type:", message.
    if (const auto& exception = _currentBuilder.Exception)
        text += fmt::format("\n{0}:\n{1}\n", exception->Type, exception->Message);
    Sharing::CopyToClipboard(text);
}

} // namespace pw

#include "moc_DialogPopup.cpp"
