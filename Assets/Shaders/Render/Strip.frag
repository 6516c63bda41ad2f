#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;
layout(location = 0) out vec4 fragColor;

layout(binding = 1) uniform sampler2D _MainTex;

// Fades the last pixel of a ribbon's two long edges, which would otherwise be stepped.
// vExtra.y runs from 0 to 1 across it.
void main() {
    float edge = clamp(min(vExtra.y, 1.0 - vExtra.y) / max(fwidth(vExtra.y), 1e-5), 0.0, 1.0);
    fragColor = texture(_MainTex, vUv) * vColor * edge;
}
