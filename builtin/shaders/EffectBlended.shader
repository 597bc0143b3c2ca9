{
    "name": "Effects/Blended",
    "queue": 3000,
    "properties": {"_MainTex": "white", "_TintColor": [1, 1, 1, 1]},
    "passes": [{"blend": "alpha", "depthWrite": false, "cull": "none"}]
}
--- fragment
void main() {
    vec4 texel = MainTexel() * vertexColor * _TintColor;
    Output(Fogged(texel.rgb), texel.a);
}
