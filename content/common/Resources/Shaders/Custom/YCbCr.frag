// A picture kept as brightness and two colour differences, each in the red of a texture of its own, as JPEG keeps them.
uniform sampler2D _Cb;
uniform sampler2D _Cr;
/// The share of the difference textures that the picture covers: less than 1 along an odd side.
uniform vec2 _ChromaScale;

vec4 Shade(vec2 uv) {
    float y = texture(_MainTex, uv).r;
    vec2 at = uv * _ChromaScale;
    float cb = texture(_Cb, at).r - 0.5;
    float cr = texture(_Cr, at).r - 0.5;
    return vec4(y + 1.402 * cr, y - 0.344136 * cb - 0.714136 * cr, y + 1.772 * cb, 1.0);
}
