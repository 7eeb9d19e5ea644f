// A shape's coverage in one colour, perhaps within a mask, and perhaps with a white rim of _Rim texture pixels.

uniform vec4 _Color;
uniform sampler2D _TexMask;
uniform float _EnableMask;
uniform float _Rim;

vec4 Shade(vec2 uv) {
    float ink = texture(_MainTex, uv).a;
    float rim = 0.0;
    if (_Rim > 0.0) {
        vec2 reach = _Rim / vec2(textureSize(_MainTex, 0));
        for (int i = 0; i < 12; ++i) {
            float angle = float(i) * radians(30.0);
            rim = max(rim, texture(_MainTex, uv + reach * vec2(cos(angle), sin(angle))).a);
        }
    }
    float coverage = max(ink, rim);
    vec3 color = mix(vec3(1.0), _Color.rgb, ink / max(coverage, 0.001));
    if (_EnableMask > 0.5) coverage *= texture(_TexMask, uv).a;
    return vec4(color, coverage * _Color.a);
}
