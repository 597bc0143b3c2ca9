{
    "name": "UI/Additive",
    "queue": 3000,
    "fog": false,
    "properties": {"_MainTex": "white", "_Color": [1, 1, 1, 1]},
    "passes": [{"blend": "additive", "depthWrite": false, "cull": "none"}]
}
--- fragment
void main() {
    vec4 texel = MainTexel() * vertexColor * _Color;
    Output(texel.rgb, texel.a);
}
