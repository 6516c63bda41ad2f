/*
 * Writes a value to the preference chosen by SettingKey, saves the store and raises an event with
 * the key. The toggle, if linked, is set from the stored value.
 */
#include "Scripts/UI/Widgets/SkimmoSettingSetter.h"

#include "Platform/Core/KeyValueStore.h"

namespace pw {

PW_QML_TYPE(SkimmoSettingSetter)

void SkimmoSettingSetter::SetStringSetting(const QString& value) {
    PlayerPrefs().SetString(PreferenceKey(), value.toStdString());
    SaveAndAnnounce();
}

void SkimmoSettingSetter::SetIntegerSetting(int value) {
    PlayerPrefs().SetInt(PreferenceKey(), value);
    SaveAndAnnounce();
}

void SkimmoSettingSetter::SetFloatSetting(float value) {
    PlayerPrefs().SetFloat(PreferenceKey(), value);
    SaveAndAnnounce();
}

void SkimmoSettingSetter::SetBooleanSetting(bool value) {
    // Booleans are stored as 1 or 0, the form that RefreshMatchingToggle reads back.
    SetIntegerSetting(value ? 1 : 0);
    RefreshMatchingToggle();
}

void SkimmoSettingSetter::RefreshMatchingToggle() {
    if (MatchingToggle)
        MatchingToggle->SetIsOn(PlayerPrefs().GetInt(PreferenceKey()) == 1);
}

std::string SkimmoSettingSetter::PreferenceKey() const {
    // Every key other than ShouldPlayMusic shares the one name "Unknown".
    return SettingKey == SkimmoSettingKey::ShouldPlayMusic ? "ShouldPlayMusic" : "Unknown";
}

void SkimmoSettingSetter::SaveAndAnnounce() const {
    // Saved before the event, so listeners find the new value in the store.
    PlayerPrefs().Save();
    SkimmoSettingChangedEvent.Raise(SettingKey);
}

} // namespace pw

#include "moc_SkimmoSettingSetter.cpp"
