{
    "name": "UI/Text",
    "queue": 3000,
    "fog": false,
    "properties": {"_MainTex": "white", "_Color": [1, 1, 1, 1]},
    "passes": [{"blend": "alpha", "depthWrite": false, "cull": "none"}]
}
--- fragment
void main() {
    // Partial coverage is lifted a little, or the thin strokes of small glyphs wash out.
    float coverage = MainTexel().a;
    vec4 ink = vertexColor * _Color;
    Output(ink.rgb, ink.a * coverage * (1.3 - 0.3 * coverage));
}
