#version 440

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 matrix;
    vec2 uvScale;
    float opacity;
    float time;
};
layout(binding = 1) uniform sampler2D source;

// A glint sweeps across the bright parts of the picture; the dark outline stays as it is.
void main() {
    vec4 color = texture(source, vUv) * vColor;
    float sweep = fract(time * 0.45) * 5.0 - 0.5;
    float glint = smoothstep(0.22, 0.05, abs(vUv.x + vUv.y - sweep));
    float brightness = smoothstep(0.4, 0.7, max(color.r, color.b));
    fragColor = vec4(mix(color.rgb, vec3(color.a), 0.75 * glint * brightness), color.a);
}
