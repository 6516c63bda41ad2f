#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;
layout(location = 0) out vec4 fragColor;

void main() {
    fragColor = vColor;
}
