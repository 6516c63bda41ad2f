/*
 * Checks setting controls in a real scene: a setter has to store its flag and turn its toggle on
 * again after an engine restart, and a float setting has to pass its value to a slider and the
 * slider's value on to a label.
 */
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Slider.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"
#include "Scripts/UI/Widgets/SkimmoSettingSetter.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

struct SettingControls : EngineTest {
    SettingControls() {
        WriteAsset("Scenes/SettingControls.qml", R"(Scene {
            RectItem {
                Toggle { id: toggle }
                SkimmoSettingSetter { settingKey: SkimmoSettingSetter.ShouldPlayMusic; matchingToggle: toggle }
            }
            Label { Slider {} }
        })");
        Scenes::Load("SettingControls");
    }
};

TEST_F(SettingControls, ASetterSavesItsFlagAndRestoresItsToggle) {
    int changes = 0;
    SkimmoSettingSetter::SkimmoSettingChangedEvent.Subscribe(this, [&] { ++changes; });
    Scenes::Find<SkimmoSettingSetter>()->SetBooleanSetting(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Scenes::Find<Toggle>()->IsOn());

    // The scene is loaded afresh, so the toggle's state has to come from the stored flag and not
    // from the call above.
    RestartEngine();
    Scenes::Load("SettingControls");
    EXPECT_EQ(PlayerPrefs().GetInt("ShouldPlayMusic"), 1);
    EXPECT_TRUE(Scenes::Find<Toggle>()->IsOn());
}

TEST_F(SettingControls, ARealSliderAndLabelFollowASetting) {
    const Ref<Slider> slider = Scenes::Find<Slider>();
    const Ref<Label> label = Scenes::Find<Label>();
    FloatSetting& zoom = SettingsManager::Zoom();
    zoom.Bind(slider.Get(), SliderUpdateMode::CurrentValue);
    zoom.Bind(label.Get(), FloatSetting::ConvertFloatToPercentageWhole, "{0}%");
    // Nothing has been set yet, so binding alone must have moved the slider to the setting's
    // value.
    EXPECT_EQ(slider->Value(), 0.75f);

    // The value travels from slider to setting to label: 0.3 becomes 30, and the format adds the
    // sign.
    slider->SetValue(0.3f);
    EXPECT_EQ(label->Text(), "30%");
    zoom.Unbind(slider.Get(), label.Get());
}

} // namespace
} // namespace pw
