#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Render/Drawing/Shader.h"
#include "Platform/Render/Drawing/Texture.h"

#include <span>

namespace pw {

enum class TextureWrap { Clamp, Repeat, RepeatAcross };

/// A shader with values for its properties. It is a plain value, so each renderer's is its own; neighbours in the
/// drawing order whose materials are equal are drawn together. Setting a property that the shader lacks throws.
/// A float named "_Time" is filled in with the game time.
class Material {
public:
    struct Binding {
        /// Null is white.
        std::shared_ptr<Texture> Source;
        TextureWrap Wrap = TextureWrap::Clamp;
        /// Of the texture in the world, for a shader that makes its own coordinates. 0: the mesh's coordinates tell.
        float PixelsPerUnit = 0;
        /// Blends neighbouring pixels. Without a graphics card that costs three times as much.
        bool IsFiltered = true;

        bool operator==(const Binding&) const = default;
    };

    /// "Render/Sprite": "_MainTex" times the vertex colour.
    Material();
    explicit Material(std::string_view shader);

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, float x, float y, float z = 0, float w = 0);
    /// The shader reads it as given, not premultiplied.
    void SetColor(std::string_view name, Color color);
    void SetTexture(std::string_view name, Binding binding);
    float GetFloat(std::string_view name) const;

    /// The shader's first texture.
    const std::shared_ptr<Texture>& MainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture, TextureWrap wrap = TextureWrap::Clamp);

    const Shader& Program() const { return *_shader; }
    std::span<const std::byte> Properties() const { return _properties; }
    std::span<const Binding> Textures() const { return _textures; }

    bool operator==(const Material&) const = default;

    /// Adds its light to what lies behind it.
    bool IsAdditive = false;
    /// Overwrites what lies behind it, which is cheaper than blending.
    bool IsOpaque = false;

private:
    size_t OffsetOf(std::string_view name, size_t size) const;

    const Shader* _shader;
    std::vector<std::byte> _properties;
    std::vector<Binding> _textures;
};

} // namespace pw
