{
    "name": "MyShader/PostEffects/MistPanel",
    "queue": 3900,
    "fog": false,
    "properties": {"_MistTex": "clear", "_Color": [0.02, 0.03, 0.06, 0.7]},
    "passes": [{"blend": "alpha", "depthTest": false, "depthWrite": false, "cull": "none"}]
}
--- fragment
// The mist texture holds 1 out of sight.
void main() { Output(_Color.rgb, _Color.a * MistAt(_MistTex, mainUv)); }
