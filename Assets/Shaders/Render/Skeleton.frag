#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Properties {
    layout(offset = 80) vec4 _Color;
    vec4 _Ink;
    float _Silhouette;
};
layout(binding = 1) uniform sampler2D _MainTex;

// A power deepens a colour towards its own hue, where plain darkening would turn yellow to mud.
vec3 Ramp(float grey, vec3 tint) {
    vec3 shade = mix(tint, tint * tint * tint, 0.4) * vec3(0.91, 0.86, 0.92);
    vec3 color = mix(_Ink.rgb, shade, clamp(grey / 0.6, 0.0, 1.0));
    color = mix(color, tint, clamp((grey - 0.6) / 0.2, 0.0, 1.0));
    return mix(color, vec3(1.0), clamp((grey - 0.8) / 0.2, 0.0, 1.0));
}

void main() {
    vec4 texel = texture(_MainTex, vUv);
    vec3 color = texel.rgb / max(texel.a, 0.001);
    color = mix(color, Ramp(color.g, vColor.rgb / max(vColor.a, 0.001)), vExtra.x);
    color = mix(color, vec3(1.0), _Silhouette);
    fragColor = vec4(color * _Color.rgb, 1.0) * (texel.a * vColor.a * _Color.a);
}
