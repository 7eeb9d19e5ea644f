// Lays the brush over the texture.

uniform sampler2D _Brush;
// Where the brush's middle goes, and half its size, in the texture's coordinates.
uniform vec2 _PaintUV;
uniform float _BrushW;
uniform float _BrushH;

vec4 Shade(vec2 uv) {
    vec2 inBrush = (uv - _PaintUV) / vec2(_BrushW, _BrushH);
    vec4 front = texture(_Brush, inBrush * 0.5 + 0.5) * step(max(abs(inBrush.x), abs(inBrush.y)), 1.0);
    vec4 merged = front + texture(_MainTex, uv) * (1.0 - front.a);
    return vec4(merged.rgb / max(merged.a, 0.001), merged.a);
}
