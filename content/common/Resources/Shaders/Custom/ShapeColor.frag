// The picture's shape, filled with one colour.

uniform vec4 _ColorShape;

vec4 Shade(vec2 uv) {
    return vec4(_ColorShape.rgb, _ColorShape.a * texture(_MainTex, uv).a);
}
