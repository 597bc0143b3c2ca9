{
    "name": "Lit/Transparent",
    "queue": 3000,
    "lit": true,
    "properties": {"_MainTex": "white", "_Color": [1, 1, 1, 1], "_Emission": [0, 0, 0, 1]},
    "passes": [{"blend": "alpha", "depthWrite": false}]
}
--- fragment
void main() {
    vec4 albedo = MainTexel() * vertexColor * _Color;
    Output(Fogged(albedo.rgb * Lighting() + _Emission.rgb), albedo.a);
}
