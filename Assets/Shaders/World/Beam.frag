#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Properties {
    layout(offset = 80) vec4 _Tint;
    float _Time;
};

void main() {
    float across = abs(vUv.y * 2.0 - 1.0);
    float pixel = fwidth(vUv.y) * 2.0;
    float pulse = 0.03 * sin(_Time * 38.0);
    float body = clamp(0.5 + (0.4 + pulse - across) / pixel, 0.0, 1.0);
    float core = clamp(0.5 + (0.15 + pulse - across) / pixel, 0.0, 1.0);
    float alpha = max(body, 0.75 * (1.0 - across) * (1.0 - across));
    fragColor = vec4(mix(_Tint.rgb, vec3(1.0), core), 1.0) * alpha * vColor;
}
