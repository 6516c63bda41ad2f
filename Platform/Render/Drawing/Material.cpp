/*
 * Keeps a shader's property values as one block of bytes, laid out as the shader declares them,
 * and its textures in the order of its samplers. The setters look a name up in the shader and
 * write into that storage; a name that does not fit throws before anything has changed.
 */
#include "Platform/Render/Drawing/Material.h"

#include "Platform/Core/Exception.h"

#include <cstring>

namespace pw {

Material::Material() : Material("Render/Sprite") {}

// `_shader` is declared first, as the other two take their lengths from it. Properties start as
// zero bytes and textures as null.
Material::Material(std::string_view shader)
    : _shader(&Shader::Find(shader)), _properties(_shader->PropertiesSize()), _textures(_shader->Samplers().size()) {}

size_t Material::OffsetOf(std::string_view name, size_t size) const {
    const Shader::Uniform* uniform = _shader->FindUniform(name);
    // The size stands in for the type: a float has 4 bytes and a vector 16, so SetFloat on a
    // vector throws instead of writing part of it.
    if (!uniform || uniform->Size != size)
        throw Exception(fmt::format("Shader '{0}' has no property '{1}' of that type", _shader->Name(), name));
    return uniform->Offset;
}

void Material::SetFloat(std::string_view name, float value) {
    std::memcpy(&_properties[OffsetOf(name, sizeof value)], &value, sizeof value);
}

float Material::GetFloat(std::string_view name) const {
    float value;
    std::memcpy(&value, &_properties[OffsetOf(name, sizeof value)], sizeof value);
    return value;
}

void Material::SetVector(std::string_view name, float x, float y, float z, float w) {
    const float value[] = {x, y, z, w};
    std::memcpy(&_properties[OffsetOf(name, sizeof value)], value, sizeof value);
}

void Material::SetColor(std::string_view name, Color color) {
    SetVector(name, color.R, color.G, color.B, color.A);
}

void Material::SetTexture(std::string_view name, Binding binding) {
    const auto& samplers = _shader->Samplers();
    const auto found = std::ranges::find(samplers, name);
    if (found == samplers.end())
        throw Exception(fmt::format("Shader '{0}' has no texture '{1}'", _shader->Name(), name));
    _textures[found - samplers.begin()] = std::move(binding);
}

const std::shared_ptr<Texture>& Material::MainTexture() const {
    // The result is a reference, so a shader without textures needs a null that outlives the call.
    static const std::shared_ptr<Texture> none;
    return _textures.empty() ? none : _textures.front().Source;
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture, TextureWrap wrap) {
    if (_textures.empty())
        throw Exception(fmt::format("Shader '{0}' takes no texture", _shader->Name()));
    // Replaces the whole binding: PixelsPerUnit goes back to 0 and IsFiltered to true.
    _textures.front() = {std::move(texture), wrap};
}

} // namespace pw
