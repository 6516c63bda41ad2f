#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 matrix;
    vec2 uvScale;
    float opacity;
    float time;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    fragColor = texture(source, vUv) * vColor;
}
