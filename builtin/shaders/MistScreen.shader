{
    "name": "MyShader/PostEffects/MistScr",
    "fog": false,
    "properties": {"_MainTex": "white", "_MistTex": "white"},
    "passes": [{"depthTest": false, "depthWrite": false, "cull": "none"}]
}
--- fragment
// An image filter. Here the mist texture holds the clearing: 1 in sight.
void main() { Output(MainTexel().rgb * mix(0.3, 1.0, MistAt(_MistTex, mainUv)), 1.0); }
