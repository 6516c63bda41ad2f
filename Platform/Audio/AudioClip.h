#pragma once

#include <QString>
#include <memory>
#include <string>

namespace pw {

class AudioBuffer;

/// Names a sound that Assets/Audio/ describes, such as "Sfx/Flap".
/// As the field behind a `QString` property it logs an error when it is set to a sound that does not exist.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name) : _name(std::move(name)) {}
    AudioClip(const char* name) : _name(name) {}
    AudioClip(const QString& name);
    operator QString() const { return QString::fromStdString(_name); }

    const std::string& Name() const { return _name; }
    bool IsSet() const { return !_name.empty(); }
    bool Exists() const;
    /// In seconds; 0 if it is not set.
    float Length() const;

    /// The samples. Effects stay loaded; music is let go with its last holder. Throws if the clip cannot be read.
    std::shared_ptr<AudioBuffer> Load() const;

    bool operator==(const AudioClip&) const = default;
    template <std::same_as<QString> Text>
    bool operator==(const Text& name) const {
        return QString(*this) == name;
    }

private:
    std::string Key() const { return "Audio/" + _name + ".wav"; }

    std::string _name;
};

} // namespace pw
