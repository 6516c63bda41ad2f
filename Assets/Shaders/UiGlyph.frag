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

// The texture holds distances to the glyph's edge. vExtra.x is the distance at which to cut, which makes outlines;
// vExtra.y is how much the distance changes across one texel.
void main() {
    float distance = texture(source, vUv).a;
    float softness = max(length(fwidth(vUv) / uvScale) * 0.7 * vExtra.y, 0.001);
    fragColor = vColor * clamp((distance - vExtra.x) / softness + 0.5, 0.0, 1.0);
}
