{
    "name": "MyShader/PostEffects/MistPanelBg",
    "queue": 3900,
    "fog": false,
    "properties": {"_MistTex": "clear", "Bg": "black", "Mask": "clear", "_Color": [1, 1, 1, 1]},
    "passes": [{"blend": "alpha", "depthTest": false, "depthWrite": false, "cull": "none"}]
}
--- fragment
// Out of sight the view is covered with the picture of the empty map: dim where explored, darker where never seen.
void main() {
    vec3 map = texture(Bg, mainUv).rgb * mix(0.55, 0.2, MistAt(Mask, mainUv));
    Output(map * _Color.rgb, _Color.a * MistAt(_MistTex, mainUv));
}
