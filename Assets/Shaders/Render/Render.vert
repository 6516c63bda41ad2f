#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 extra;

layout(location = 0) out vec2 vUv;
layout(location = 1) out vec4 vColor;
layout(location = 2) out vec2 vExtra;

// A fragment shader's own block shares this buffer, so its properties start at offset 80.
layout(std140, binding = 0) uniform View {
    mat4 matrix;
    float opacity;
} view;

void main() {
    vUv = uv;
    vColor = color * view.opacity;
    vExtra = extra;
    gl_Position = view.matrix * position;
}
