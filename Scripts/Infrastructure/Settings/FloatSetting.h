#pragma once

#include "Scripts/Infrastructure/Settings/Setting.h"

#include <functional>
#include <vector>

namespace pw {

// Labels, sliders and mixers live in layers that this one cannot link, so it knows them by their shape.

template <class T>
concept SettingText = requires(T text) { text.SetText(std::string()); };

template <class T>
concept SettingSlider = requires(T slider) {
    slider.SetValue(0.0f);
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(0.0f);
    slider.ValueChanged;
};

template <class T>
concept SettingMixer = requires(T mixer) { mixer.SetFloat(std::string(), 0.0f); };

enum class SliderUpdateMode { MinValue = 0, MaxValue = 1, CurrentValue = 2 };

/// A number that keeps texts, sliders and mixer parameters in step with itself. Binding what is already bound throws;
/// unbinding what is not does nothing. A target that is a `Mortal` is forgotten when it is destroyed.
class FloatSetting : public Setting<float> {
public:
    struct FloatFormatOptions {
        /// Such as "{0}%"; empty for the bare number.
        std::string format;
        std::function<float(float)> processValueFunction;
    };

    FloatSetting(const std::string& playerPrefKey, float defaultValue);

    template <SettingText Text>
    void Bind(Text* text, std::function<float(float)> processValueFunction, std::string format = {},
              bool immediatelyUpdate = true) {
        const FloatFormatOptions options{std::move(format), std::move(processValueFunction)};
        Add(text, [=](float value) { text->SetText(FormatValue(value, options)); }, immediatelyUpdate);
    }

    /// Dragging the slider also changes the setting.
    template <SettingSlider Slider>
    void Bind(Slider* slider, SliderUpdateMode updateMode, bool immediatelyUpdate = true) {
        const auto show = [=](float value) {
            switch (updateMode) {
            case SliderUpdateMode::MinValue: return slider->SetMinValue(value);
            case SliderUpdateMode::MaxValue: return slider->SetMaxValue(value);
            case SliderUpdateMode::CurrentValue: return slider->SetValue(value);
            }
        };
        Add(slider, show, false);
        slider->ValueChanged.Subscribe(this, [this](float value) { SetValue(value); });
        if (immediatelyUpdate)
            Update(slider);
    }

    /// The parameter `key` gets the value as a gain in decibels.
    template <SettingMixer Mixer>
    void Bind(Mixer* audioMixer, std::string key, bool immediatelyUpdate = true) {
        Add(audioMixer, [=](float value) { audioMixer->SetFloat(key, ToDecibels(value)); }, immediatelyUpdate);
    }

    /// Binds a volume row.
    template <SettingSlider Slider, SettingText Text, SettingMixer Mixer>
    void Bind(Slider* slider, Text* valueText, Mixer* audioMixer, std::string key) {
        Bind(slider, SliderUpdateMode::CurrentValue);
        Bind(audioMixer, std::move(key));
        Bind(valueText, ConvertFloatToPercentageWhole);
    }

    template <class... Targets>
    void Unbind(Targets*... targets) {
        (UnbindOne(targets), ...);
    }

    /// Refreshes a bound target. A text that is not bound gets the bare value.
    template <class Target>
    void Update(Target* target) {
        [[maybe_unused]] const bool isBound = Refresh(target);
        if constexpr (SettingText<Target>) {
            if (!isBound)
                target->SetText(FormatValue(Value(), {}));
        }
    }

    /// 0 to 100, with halves going to the even neighbour.
    static float ConvertFloatToPercentageWhole(float val);
    /// A volume from 0 to 1 as the mixer wants it.
    static float ToDecibels(float value);

private:
    struct Binding {
        const void* Target;
        std::function<bool()> IsAlive;
        std::function<void(float)> Show;
    };

    template <class Target>
    void Add(Target* target, std::function<void(float)> show, bool immediatelyUpdate) {
        Binding binding{target, [] { return true; }, std::move(show)};
        if constexpr (std::derived_from<Target, Mortal>)
            binding.IsAlive = [ref = Ref<Target>(target)] { return static_cast<bool>(ref); };
        Add(std::move(binding));
        if (immediatelyUpdate)
            Refresh(target);
    }

    template <class Target>
    void UnbindOne(Target* target) {
        [[maybe_unused]] const bool wasBound = Remove(target);
        if constexpr (SettingSlider<Target>) {
            if (wasBound)
                target->ValueChanged.Unsubscribe(this);
        }
    }

    static std::string FormatValue(float value, const FloatFormatOptions& options);

    void Add(Binding binding);
    bool Remove(const void* target);
    bool Refresh(const void* target);
    void ForgetDestroyed();
    void OnValueChanged() override;

    std::vector<Binding> _bindings;
};

} // namespace pw
