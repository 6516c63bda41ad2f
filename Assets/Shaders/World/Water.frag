#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Properties {
    layout(offset = 80) vec4 _TintColor;
    float _Time;
};

// Red is the distance to the banks, as in the terrain's field.
layout(binding = 1) uniform sampler2D _MainTex;

const float TopFace = 1.4;

float Wave(float x) {
    float t = fract(x) * 2.0 - 1.0;
    return 4.0 * t * (1.0 - abs(t));
}

void main() {
    // vExtra is the distance along the water and the height over its surface.
    float x = vExtra.x;
    float sharpness = 1.0 / abs(dFdx(x));
    float height = vExtra.y + 0.11 * Wave(x * 0.17 + _Time * 0.35) + 0.06 * Wave(x * 0.29 - _Time * 0.5);
    float shore = (texture(_MainTex, vUv).r * 2.0 - 1.0) * 2.0 - 0.03;

    float depth = clamp(-height / 9.0, 0.0, 1.0);
    vec4 color = vec4(_TintColor.rgb * mix(vec3(1.0), vec3(0.45, 0.6, 0.8), depth), mix(0.8, 0.94, depth));
    float row = floor(height * 0.8);
    float dash = Wave(x * 0.11 + row * 0.37 + _Time * 0.07 * (mod(row, 2.0) * 2.0 - 1.0)) - 0.75;
    float glint = min(dash * 0.6, 0.1) - abs(fract(height * 0.8) - 0.55) * 1.25;
    float isTop = clamp(0.5 + height * sharpness, 0.0, 1.0);
    color = mix(color, vec4(mix(_TintColor.rgb, vec3(1.0), 0.38), 0.96), isTop);
    color.rgb += clamp(0.5 + glint * sharpness, 0.0, 1.0) * (0.14 * (1.0 - depth) + 0.2 * isTop);

    float foam = min(abs(height) - 0.13, max(shore - 0.22, -height));
    color = mix(color, vec4(1.0), 0.9 * clamp(0.5 - foam * sharpness, 0.0, 1.0));
    color.rgb = mix(color.rgb, _TintColor.rgb * 0.4, clamp(0.5 + (height - TopFace + 0.1) * sharpness, 0.0, 1.0));
    color.a *= clamp(0.5 + min(shore, TopFace + 0.1 - height) * sharpness, 0.0, 1.0);
    fragColor = vec4(color.rgb, 1.0) * color.a * vColor;
}
