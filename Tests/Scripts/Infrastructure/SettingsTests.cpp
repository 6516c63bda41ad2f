/*
 * Drives the game's settings through a real engine, with a restart in between to see what reached
 * the disk. A change goes from the setting to the stored preferences, to its event and to the
 * bound controls, and a bound slider sends its own changes back the same way. The small structs
 * record what binding writes to them, so that the tests can read it back.
 */
#include "Platform/Core/Application.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/KeyValueStore.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

struct Text : Mortal {
    std::string Shown;
    void SetText(std::string text) { Shown = std::move(text); }
};

struct Slider : Mortal {
    float Value = 0, Min = 0, Max = 1;
    Event<float> ValueChanged;

    void SetMinValue(float min) { Min = min; }
    void SetMaxValue(float max) { Max = max; }
    void SetValue(float value) {
        // The new value is stored before it is compared with the old one, so listeners already see
        // it. Setting an equal value raises nothing, which keeps a slider and a setting that
        // update each other from going round in circles.
        if (std::exchange(Value, value) != value)
            ValueChanged.Raise(value);
    }
};

struct Mixer {
    std::map<std::string, float> Parameters;
    void SetFloat(const std::string& key, float value) { Parameters[key] = value; }
};

using Settings = EngineTest;

TEST_F(Settings, OnlyRealChangesAreSavedAndAnnounced) {
    const auto file = Application::PersistentDataPath() / "PlayerPrefs.json";
    int changes = 0;
    // The file must exist by the time the event is raised: a value is saved first and announced
    // second.
    SettingsManager::Zoom().ValueChangedEvent.Subscribe(this, [&] {
        ++changes;
        EXPECT_TRUE(exists(file));
    });
    Step();
    // Reading settings and running a frame must not create the file.
    EXPECT_FALSE(exists(file));

    SettingsManager::Zoom().SetValue(0.5f);
    // The value is the same, only given by a function, so changes stays at 1.
    SettingsManager::Zoom().SetValue([] { return 0.5f; });
    SettingsManager::Controls().SetValue(ControlType::ButtonsAndSides);
    // Without notification the 0 is not saved either: after the restart the volume is back at 0.6.
    SettingsManager::MusicVolume().SetValueWithoutNotify(0);
    // A stored 2 does not count as true when the setting is read back.
    PlayerPrefs().SetInt("Setting_ShouldShowLobbyCode", 2);
    EXPECT_EQ(changes, 1);

    RestartEngine();
    EXPECT_EQ(SettingsManager::Zoom(), 0.5f);
    EXPECT_EQ(SettingsManager::Controls(), ControlType::ButtonsAndSides);
    EXPECT_EQ(SettingsManager::MusicVolume(), 0.6f);
    EXPECT_FALSE(SettingsManager::ShouldShowLobbyCode());
    EXPECT_THROW(IntSetting("", 1), ArgumentException);
}

TEST_F(Settings, AVolumeRowFollowsItsSliderUntilItIsUnbound) {
    FloatSetting& volume = SettingsManager::EffectsVolume();
    Slider slider;
    Text text;
    Mixer mixer;
    volume.Bind(&slider, &text, &mixer, "sfx_volume");
    EXPECT_EQ(slider.Value, 0.8f);
    EXPECT_EQ(text.Shown, "80");
    EXPECT_THROW(volume.Bind(&slider, SliderUpdateMode::MaxValue), ArgumentException);

    slider.SetValue(0.5f);
    // The mixer gets decibels: 30 * log10(0.5) is about -9.03.
    EXPECT_NEAR(mixer.Parameters["sfx_volume"], -9.03f, 0.01f);
    slider.SetValue(0);
    // The logarithm of 0 is minus infinity, which must not reach the mixer.
    EXPECT_TRUE(std::isfinite(mixer.Parameters["sfx_volume"]));
    slider.SetValue(0.125f);
    // 0.125 is 12.5 percent and is shown as 12, not 13.
    EXPECT_EQ(text.Shown, "12");

    volume.Unbind(&slider, &text, &mixer);
    slider.SetValue(1);
    EXPECT_EQ(PlayerPrefs().GetFloat("Setting_EffectsVolume"), 0.125f);
    // Without the binding's percent format the text shows the plain number.
    volume.Update(&text);
    EXPECT_EQ(text.Shown, "0.125");
}

TEST_F(Settings, AControlThatDiesWhileBoundIsForgotten) {
    FloatSetting zoom("Zoom", 1);
    int refreshes = 0;
    auto text = std::make_unique<Text>();
    // Binding shows the value at once, so the conversion has run once here: 1 * 2 in "x{0}" gives
    // "x2".
    zoom.Bind(text.get(), [&](float value) { return ++refreshes, value * 2; }, "x{0}");
    EXPECT_EQ(text->Shown, "x2");

    // The text is destroyed without being unbound. The next change must skip it and not even run
    // its conversion.
    text.reset();
    zoom.SetValue(3);
    EXPECT_EQ(refreshes, 1);
}

} // namespace
} // namespace pw
