#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// A fragment shader compiled from Assets/Shaders, and the properties that it declares. All share one vertex shader;
/// see Assets/Shaders/Render/Render.vert for what it hands them.
class Shader {
public:
    struct Uniform {
        /// In bytes, from the start of the properties.
        size_t Offset = 0;
        size_t Size = 0;
    };

    /// Where the properties start in the uniform buffer, after the vertex shader's own.
    static constexpr size_t PropertiesOffset = 80;

    /// `name` is the file's path below Assets/Shaders without its ending: "Render/Sprite". Throws if there is none.
    static const Shader& Find(std::string_view name);

    const std::string& Name() const { return _name; }
    std::string ResourcePath() const;
    size_t PropertiesSize() const { return _propertiesSize; }

    /// Null when the shader has no such number, vector or colour.
    const Uniform* FindUniform(std::string_view name) const;
    /// The names of its textures; the one at index i has binding i + 1.
    const std::vector<std::string>& Samplers() const { return _samplers; }

private:
    explicit Shader(std::string name);

    std::string _name;
    std::map<std::string, Uniform, std::less<>> _uniforms;
    std::vector<std::string> _samplers;
    size_t _propertiesSize = 0;
};

} // namespace pw
