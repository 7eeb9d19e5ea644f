// The picture as a pale grey guide, which no coloured piece can be mistaken for.

vec4 Shade(vec2 uv) {
    vec4 color = Sample(_MainTex, uv);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(vec3(0.22 + 0.68 * grey), color.a);
}
