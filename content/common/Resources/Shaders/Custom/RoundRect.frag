// The texture with rounded corners.

// The corners' radius, as a fraction of the width.
uniform float _RADIUSBUCE;

vec4 Shade(vec2 uv) {
    vec2 size = vec2(textureSize(_MainTex, 0));
    float radius = clamp(_RADIUSBUCE * size.x, 0.0, min(size.x, size.y) / 2.0);
    vec2 intoCorner = max(abs(uv - 0.5) * size - (size / 2.0 - radius), 0.0);
    vec4 color = Sample(_MainTex, uv);
    color.a *= clamp(max(radius, 0.5) + 0.5 - length(intoCorner), 0.0, 1.0);
    return color;
}
