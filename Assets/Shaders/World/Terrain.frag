#version 440

// Compiled three times: as it is, with COATED, and with COATED and TURNING.

layout(location = 0) in vec2 vUv;
layout(location = 1) in vec4 vColor;
layout(location = 2) in vec2 vExtra;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Properties {
    layout(offset = 80) vec4 _TerrainSize;
    vec4 _DepthColor;
    vec4 _LipColor;
    vec4 _OutlineColor;
    vec4 _Glow1Color;
    vec4 _Glow2Color;
    vec4 _Glow3Color;
    float _Glow1Depth;
    float _Glow1Choke;
    float _Glow2Depth;
    float _Glow2Choke;
    float _Glow3Depth;
    float _Glow3Choke;
    float _DepthSize;
    float _TilePixelsPerUnit;
    float _GreenPixelsPerUnit;
    float _EnableSticky;
    float _EnableAcid;
    float _NoDepthVariant;
    float _Rotation;
    float _Time;
};

// TerrainField says what the field and the coats hold. The mask tells green, sticky ground and acid apart.
layout(binding = 1) uniform sampler2D _TerrainField;
layout(binding = 2) uniform sampler2D _TileTexture;
#ifdef COATED
layout(binding = 3) uniform sampler2D _TerrainCoats;
layout(binding = 4) uniform sampler2D _TerrainMask;
layout(binding = 5) uniform sampler2D _GreenTexture;
#endif

const float NearRange = 2.0;
const float FarRange = 8.0;
const float TilePixels = 512.0;
const float GreenPixels = 128.0;
const float Ink = 0.24;

float sharpness;

float Decode(float channel, float range) {
    return (channel * 2.0 - 1.0) * range;
}

// 1 where the distance is negative, with an edge one pixel wide.
float Inside(float distance) {
    return clamp(0.5 - distance * sharpness, 0.0, 1.0);
}

// A parabola's stand-in for a sine of period 1.
float Wave(float x) {
    float t = fract(x) * 2.0 - 1.0;
    return 4.0 * t * (1.0 - abs(t));
}

// Solid for the first `choke` of its depth, then fading.
vec3 Glow(vec3 color, float depth, vec4 glow, float reach, float choke) {
    return mix(color, glow.rgb, glow.a * clamp((reach - depth) / (reach * (1.0 - choke) + 0.1), 0.0, 1.0));
}

#ifdef COATED
// The distance to the nearest of a scatter of discs, one in each cell of a staggered grid.
float Spots(vec2 point, float cell, float radius) {
    point /= cell;
    point.y += floor(point.x) * 0.37;
    vec2 id = floor(point);
    float chance = fract(id.x * 0.618 + id.y * id.x * 0.173 + id.y * 0.414);
    return length(fract(point) - 0.4 - 0.2 * chance) * cell - radius * (0.45 + 0.55 * chance);
}

vec3 Coat(vec3 color, vec2 uv, vec2 up, vec2 point, float front, float isTop) {
    vec3 mask = texture(_TerrainMask, uv).rgb * vec3(_EnableSticky, _EnableAcid, 1.0);

    // Down the front, sticky ground drips and acid heaves.
    float drip = max(Wave(point.x * 0.31) * (0.7 + 0.25 * Wave(point.x * 0.071)), -0.2);
    float ripple = 0.2 * Wave(point.x * 0.27 + point.y * 0.2 + _Time * 0.25);
    float sag = clamp(-front * 0.8, 0.0, 1.0) * (mask.r * drip + mask.g * ripple);
    vec2 coats = texture(_TerrainCoats, uv + up * sag).rg;

    float isSand = step(coats.r, coats.g);
    float isMasked = (1.0 - isSand) * step(0.02, max(mask.r, max(mask.g, mask.b)));
    float isAcid = isMasked * step(max(mask.r, mask.b), mask.g);
    float isSticky = (isMasked - isAcid) * step(mask.b, mask.r);
    float isGreen = isMasked - isAcid - isSticky;
    // A green that holds no cup is a slick slope, marked with less blue: glassy ice with streaks of shine.
    float isSlick = isGreen * step(mask.b, 0.9);
    isGreen -= isSlick;

    float spots = Spots(point - vec2(0.0, _Time * 0.7 * isAcid), 1.3 - 0.55 * isSand, 0.42 - 0.3 * isSand);
    vec3 green = texture(_GreenTexture, vec2(point.x - point.y * 0.5, 0.0) * _GreenPixelsPerUnit / GreenPixels).rgb;
    vec3 sticky = mix(vec3(0.9, 0.26, 0.6), vec3(1.0, 0.52, 0.78), isTop);
    sticky += 0.13 * Inside(0.4 * Wave((point.x + point.y) * 0.55) + 0.12);
    vec3 acid = mix(vec3(0.15, 0.2, 0.22), vec3(0.89, 1.0, 0.16), Inside(-front - 0.35));
    acid = mix(acid, vec3(0.6, 0.93, 0.1), Inside(abs(spots + 0.06) - 0.08));
    float shine = (fract((point.x - point.y * 0.8) / 7.0) - 0.5) * 7.0;
    vec3 slick = mix(vec3(0.55, 0.8, 0.95), vec3(0.8, 0.94, 1.0), isTop);
    slick = mix(slick, vec3(1.0), 0.85 * Inside(abs(shine) - 0.35) + 0.6 * Inside(abs(shine - 1.1) - 0.12));
    vec3 sand = mix(vec3(0.96, 0.8, 0.47), vec3(1.0, 0.93, 0.68), isTop) - vec3(0.13, 0.17, 0.17) * Inside(spots);
    vec3 coat = isGreen * green * mix(vec3(0.66, 0.82, 0.72), vec3(1.0), isTop) + isSlick * slick + isSticky * sticky +
                isAcid * acid + isSand * sand;

    float coatEdge = -Decode(max(coats.r, coats.g), NearRange);
    float hasCoat = isSand + isMasked;
    color = mix(color, _OutlineColor.rgb, 0.75 * hasCoat * Inside(coatEdge - 0.17));
    return mix(color, coat, hasCoat * Inside(coatEdge));
}
#endif

void main() {
    // vExtra is the point in the piece's own space.
    vec2 point = vExtra;
    vec2 up = vec2(0.0, -1.0 / _TerrainSize.y);
    float height = _DepthSize * 0.1 * (1.0 - _NoDepthVariant);
    vec4 field = texture(_TerrainField, vUv);
    float front = Decode(field.r, NearRange);
    float depth = -Decode(field.g, FarRange);
    float silhouette = Decode(field.b, NearRange);
    float lip = Decode(field.a, NearRange);

#ifdef TURNING
    // Patterns, top face and lip stay upright, so the field's own top face and lip are of no use.
    float sine = sin(radians(_Rotation));
    float cosine = cos(radians(_Rotation));
    point = vec2(point.x * cosine - point.y * sine, point.x * sine + point.y * cosine);
    up = vec2(sine, -cosine) / _TerrainSize.xy;
    float middle = texture(_TerrainField, vUv - up * height * 0.5).r;
    float back = texture(_TerrainField, vUv - up * height).r;
    silhouette = min(front, Decode(min(middle, back), NearRange));
    lip = -Decode(texture(_TerrainField, vUv + up * (0.8 + 0.45 * abs(Wave(point.x * 0.2)))).r, NearRange);
#endif
    sharpness = 1.0 / abs(dFdx(point.x));

    vec3 color = texture(_TileTexture, vec2(point.x, -point.y) * _TilePixelsPerUnit / TilePixels).rgb;
    color = Glow(color, depth, _Glow3Color, _Glow3Depth, _Glow3Choke);
    color = Glow(color, depth, _Glow2Color, _Glow2Depth, _Glow2Choke);
    color = Glow(color, depth, _Glow1Color, _Glow1Depth, _Glow1Choke);
    color = mix(color, _OutlineColor.rgb, 0.22 * Inside(lip - 0.75) + 0.6 * Inside(lip - 0.18));
    color = mix(color, _LipColor.rgb, Inside(lip));
    float isTop = Inside(-front);
    color = mix(color, _DepthColor.rgb, isTop);
#ifdef COATED
    color = Coat(color, vUv - up * height * 0.5, up, point, front, isTop);
#endif

    color += 0.13 * isTop * Inside(front - 0.26);
    color = mix(_OutlineColor.rgb, color, Inside(silhouette + 0.06));
    float body = Inside(silhouette - Ink);
    float shadow = clamp(1.0 - silhouette / 1.1, 0.0, 1.0);
    fragColor = mix(vec4(_OutlineColor.rgb, 1.0) * 0.2 * shadow * shadow, vec4(color, 1.0), body) * vColor;
}
