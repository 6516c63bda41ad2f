#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Properties {
    layout(offset = 80) vec4 _OutlineColor;
    // In texture coordinates, along x and y.
    vec4 _OutlineWidth;
};
layout(binding = 1) uniform sampler2D _MainTex;

const int Taps = 20;

void main() {
    vec4 color = texture(_MainTex, vUv);
    float near = color.a;
    for (int tap = 0; tap < Taps; ++tap) {
        float angle = 6.2831853 * float(tap) / float(Taps);
        near = max(near, texture(_MainTex, vUv + vec2(cos(angle), sin(angle)) * _OutlineWidth.xy).a);
    }
    // A glow is too faint to be outlined.
    float outline = clamp((near - 0.4) / 0.6, 0.0, 1.0) * _OutlineColor.a;
    fragColor = (color + vec4(_OutlineColor.rgb, 1.0) * outline * (1.0 - color.a)) * vColor;
}
