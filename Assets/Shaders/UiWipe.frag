#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    float position; // 0 clear, 0.5 covered, 1 passed on
    float aspect;
    vec4 cover;
    vec4 trim;
};

const float Slant = 0.3;
const float Feathers = 6.0;
const float FeatherDepth = 0.5 / Feathers;
const float TrimWidth = 0.09;

// How far a row of rounded feather tips reaches at this height.
float tips(float y) {
    float across = fract(y * Feathers) * 2.0 - 1.0;
    return sqrt(1.0 - across * across) * FeatherDepth;
}

// A wing as wide as the screen passes from left to right.
void main() {
    vec2 point = vec2(qt_TexCoord0.x * aspect + qt_TexCoord0.y * Slant, qt_TexCoord0.y);
    float margin = FeatherDepth + TrimWidth + 0.01;
    float span = aspect + Slant + margin;
    float front = position * 2.0 * span - margin;
    float back = front - span + margin;

    float inner = tips(point.y);
    float outer = tips(point.y + 0.5 / Feathers) + TrimWidth;
    float trail = max(position * 2.0 - 1.0, 0.0) * margin;
    float inCover = min(front + inner - point.x + 0.005, point.x - back - trail + inner + 0.005);
    float inTrim = min(front + outer - point.x, point.x - back - trail + outer + 0.005);

    vec4 color = mix(trim, cover, clamp(inCover * 600.0, 0.0, 1.0));
    fragColor = color * clamp(inTrim * 600.0, 0.0, 1.0) * qt_Opacity;
}
