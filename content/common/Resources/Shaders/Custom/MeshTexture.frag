vec4 Shade(vec2 uv) {
    return Sample(_MainTex, uv);
}
