#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 extra;

layout(location = 0) out vec2 vUv;
layout(location = 1) out vec4 vColor;
layout(location = 2) out vec2 vExtra;

layout(std140, binding = 0) uniform Uniforms {
    mat4 matrix;
    vec2 uvScale;
    float opacity;
    float time;
};

void main() {
    vUv = texel * uvScale;
    vColor = color * opacity;
    vExtra = extra;
    gl_Position = matrix * position;
}
