/*
 * Loads compiled fragment shaders from the Qt resources and reads from their reflection data where
 * each property lies and which textures they bind. Find loads a shader at its first use and keeps
 * it for the rest of the run.
 */
#include "Platform/Render/Drawing/Shader.h"

#include "Platform/Core/Exception.h"

#include <QFile>
#include <private/qshader_p.h>

namespace pw {

const Shader& Shader::Find(std::string_view name) {
    static std::map<std::string, Shader, std::less<>> shaders;
    if (const auto found = shaders.find(name); found != shaders.end())
        return found->second;
    // Map entries never move, so references handed out earlier, such as the pointer in each
    // Material, stay valid. If the constructor throws, nothing is stored and the next call tries
    // again.
    return shaders.emplace(name, Shader(std::string(name))).first->second;
}

Shader::Shader(std::string name) : _name(std::move(name)) {
    QFile file(QString::fromStdString(ResourcePath()));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(fmt::format("There is no shader '{0}'", _name));
    const QShaderDescription description = QShader::fromSerialized(file.readAll()).description();

    for (const auto& block : description.uniformBlocks()) {
        for (const auto& member : block.members) {
            if (size_t(member.offset) < PropertiesOffset)
                throw Exception(
                    fmt::format("The properties of shader '{0}' must start at offset {1}", _name, PropertiesOffset));
            // Offsets become relative to the properties: a member at byte 96 of the buffer is
            // stored as 16.
            _uniforms[member.name.toStdString()] = {member.offset - PropertiesOffset, size_t(member.size)};
        }
        _propertiesSize = block.size - PropertiesOffset;
    }
    for (const auto& sampler : description.combinedImageSamplers()) {
        // Samplers may come in any order, so the list only ever grows. Binding 1 goes to index 0;
        // a binding that is skipped leaves an empty name.
        _samplers.resize(std::max(_samplers.size(), size_t(sampler.binding)));
        _samplers.at(sampler.binding - 1) = sampler.name.toStdString();
    }
}

std::string Shader::ResourcePath() const {
    return fmt::format(":/Shaders/{0}.frag.qsb", _name);
}

const Shader::Uniform* Shader::FindUniform(std::string_view name) const {
    const auto found = _uniforms.find(name);
    return found == _uniforms.end() ? nullptr : &found->second;
}

} // namespace pw
