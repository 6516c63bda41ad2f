#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;
layout(location = 0) out vec4 fragColor;

layout(binding = 1) uniform sampler2D _MainTex;

// One step of a dual Kawase blur. vExtra is how far the taps reach, in texture coordinates.
void main() {
    vec2 across = vec2(vExtra.x, -vExtra.y);
    fragColor = 0.25 * vColor * (texture(_MainTex, vUv + vExtra) + texture(_MainTex, vUv - vExtra) +
                                 texture(_MainTex, vUv + across) + texture(_MainTex, vUv - across));
}
