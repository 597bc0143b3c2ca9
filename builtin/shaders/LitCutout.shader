{
    "name": "Lit/Cutout",
    "queue": 2450,
    "lit": true,
    "fadesWithColor": true,
    "properties": {"_MainTex": "white", "_Color": [1, 1, 1, 1], "_Emission": [0, 0, 0, 1], "_Cutoff": 0.5},
    "passes": [{"cull": "none"}]
}
--- fragment
void main() {
    vec4 albedo = MainTexel() * vertexColor;
    if (albedo.a < _Cutoff) discard;
    Output(Fogged(albedo.rgb * _Color.rgb * Lighting() + _Emission.rgb), _Color.a);
}
