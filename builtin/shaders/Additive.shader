{
    "name": "Mobile/Particles/Additive",
    "queue": 3000,
    "properties": {"_MainTex": "white", "_TintColor": [1, 1, 1, 1]},
    "passes": [{"blend": "additive", "depthWrite": false, "cull": "none"}]
}
--- fragment
void main() {
    vec4 texel = MainTexel() * vertexColor * _TintColor;
    Output(texel.rgb, texel.a * Clearness());
}
