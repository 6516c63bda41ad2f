#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;
layout(location = 0) out vec4 fragColor;

layout(binding = 1) uniform sampler2D _MainTex;

void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
}
