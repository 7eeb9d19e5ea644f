// A shape's coverage in one colour, perhaps within a mask, and perhaps with a white rim where _TexRim covers.
// A software rasteriser runs both sides of a branch, so the choices are made by arithmetic, and each costs one read.

uniform vec4 _Color;
uniform sampler2D _TexMask;
uniform sampler2D _TexRim;
uniform float _EnableMask;
uniform float _Rim;

vec4 Shade(vec2 uv) {
    float ink = texture(_MainTex, uv).a;
    float coverage = max(ink, _Rim * texture(_TexRim, uv).a);
    vec3 color = mix(vec3(1.0), _Color.rgb, ink / max(coverage, 0.001));
    coverage *= mix(1.0, texture(_TexMask, uv).a, _EnableMask);
    return vec4(color, coverage * _Color.a);
}
