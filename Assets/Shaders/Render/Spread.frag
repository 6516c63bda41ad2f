#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Properties {
    // In texture coordinates, along x and y.
    layout(offset = 80) vec4 _OutlineWidth;
};
layout(binding = 1) uniform sampler2D _MainTex;

float Along(vec2 direction) {
    vec2 reach = direction * _OutlineWidth.xy;
    return max(texture(_MainTex, vUv + reach).a, texture(_MainTex, vUv - reach).a);
}

float Across(vec2 direction) {
    return max(Along(direction), Along(vec2(-direction.y, direction.x)));
}

// The texture's shape, grown on all sides. Written out, as software drivers are slow with loops. Eight directions:
// at an outline a few pixels wide, sixteen reached less than half a pixel further between two of them, for twice the
// samples, and the samples are what this step costs.
void main() {
    float near = max(Across(vec2(1.0, 0.0)), Across(vec2(0.707, 0.707)));
    fragColor = vec4(max(near, Along(vec2(0.3, 0.3))));
}
