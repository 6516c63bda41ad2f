/*
 * Steps through a list of options, one per click, and shows the current one as a localized label.
 * Options come from the keys set on the component, numbered by position, or from AddOption.
 */
#include "Scripts/UI/Buttons/CustomCycleButton.h"

namespace pw {

PW_QML_TYPE(CustomCycleButton)

void CustomCycleButton::OnCreated() {
    for (int id = 0; id < _optionKeys.size(); ++id)
        AddOption(id, LocalizedString(_optionKeys[id].toStdString()));
    if (_customButton)
        _customButton->OnClick.Subscribe(this, &CustomCycleButton::Cycle);
    else
        Log::Error("CustomButton reference is missing.");
}

void CustomCycleButton::AddOption(int id, const LocalizedString& localizedString) {
    _options.push_back({id, localizedString});
    RefreshText();
}

void CustomCycleButton::SetInitialOption(int id) {
    // With duplicate ids the first one is chosen. No change event is raised.
    const auto option = std::ranges::find(_options, id, &CycleOption::Id);
    if (option == _options.end())
        throw ArgumentException(fmt::format("{0} has no option {1}.", Name(), id), "id");
    _optionIndex = option - _options.begin();
    RefreshText();
}

void CustomCycleButton::Cycle() {
    if (_options.empty())
        return Log::Warning("No options available to cycle through.");
    // Wraps round: with three options, index 2 goes to 3 % 3, which is 0.
    _optionIndex = (_optionIndex + 1) % _options.size();
    // Listeners get a copy, so they may add options meanwhile. They hear of the change before the
    // label shows it.
    OnCycleOptionChanged.Raise(CycleOption(_options[_optionIndex]));
    RefreshText();
}

void CustomCycleButton::RefreshText() {
    // Needs at least one option, which each caller makes sure of first.
    _localizeStringEvent->SetLocalized(_options[_optionIndex].LocalizedString);
}

} // namespace pw

#include "moc_CustomCycleButton.cpp"
