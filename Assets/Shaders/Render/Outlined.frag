#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Properties {
    layout(offset = 80) vec4 _OutlineColor;
};
layout(binding = 1) uniform sampler2D _MainTex;
// The main texture after Spread.frag.
layout(binding = 2) uniform sampler2D _Shape;

void main() {
    vec4 color = texture(_MainTex, vUv);
    // A glow is too faint to be outlined.
    float outline = smoothstep(0.35, 0.95, texture(_Shape, vUv).a) * _OutlineColor.a;
    fragColor = (color + vec4(_OutlineColor.rgb, 1.0) * outline * (1.0 - color.a)) * vColor;
}
