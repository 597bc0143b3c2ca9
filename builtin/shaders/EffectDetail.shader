{
    "name": "Effects/AdditiveDetail",
    "queue": 3000,
    "properties": {"_MainTex": "white", "_DetailTex": "white", "_TintColor": [1, 1, 1, 1]},
    "passes": [{"blend": "additive", "depthWrite": false, "cull": "none"}]
}
--- vertex
out vec2 detailUv;

void main() {
    Place(WorldPoint());
    detailUv = Tile(_DetailTex_Tiling);
}
--- fragment
in vec2 detailUv;

void main() {
    vec4 texel = MainTexel() * texture(_DetailTex, detailUv) * vertexColor * _TintColor;
    Output(texel.rgb, texel.a * Clearness());
}
