/*
 * Declares a component whose setters QML can call to store a preference and tell listeners which
 * one was written.
 */
#pragma once

#include "Platform/Ui/Selectable.h"

namespace pw {

/// Lets a scene wire a control straight to a player preference, which is named after `settingKey`.
class SkimmoSettingSetter : public Component {
    Q_OBJECT
    Q_PROPERTY(SkimmoSettingKey settingKey MEMBER SettingKey)
    Q_PROPERTY(pw::Toggle* matchingToggle MEMBER MatchingToggle)

public:
    enum class SkimmoSettingKey { Unknown = 0, ShouldPlayMusic = 1 };
    Q_ENUM(SkimmoSettingKey)

    static inline Event<SkimmoSettingKey> SkimmoSettingChangedEvent;

    SkimmoSettingKey SettingKey = SkimmoSettingKey::Unknown;
    // Optional; without it the refresh does nothing.
    Ref<Toggle> MatchingToggle;

    Q_INVOKABLE void SetStringSetting(const QString& value);
    Q_INVOKABLE void SetIntegerSetting(int value);
    Q_INVOKABLE void SetFloatSetting(float value);
    // The only setter that also refreshes the toggle.
    Q_INVOKABLE void SetBooleanSetting(bool value);
    void RefreshMatchingToggle();

private:
    // Picks up a value that was stored while this component was disabled.
    void OnEnabled() override { RefreshMatchingToggle(); }
    std::string PreferenceKey() const;
    void SaveAndAnnounce() const;
};

} // namespace pw
