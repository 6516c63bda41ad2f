#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Properties {
    layout(offset = 80) float _Greyscale;
};
layout(binding = 1) uniform sampler2D _MainTex;

void main() {
    vec4 color = texture(_MainTex, vUv);
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), _Greyscale);
    fragColor = color * vColor;
}
