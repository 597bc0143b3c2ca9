{
    "name": "Lit",
    "lit": true,
    "fadesWithColor": true,
    "properties": {"_MainTex": "white", "_Color": [1, 1, 1, 1], "_Emission": [0, 0, 0, 1]}
}
--- fragment
void main() {
    vec3 albedo = MainTexel().rgb * vertexColor.rgb * _Color.rgb;
    Output(Fogged(albedo * Lighting() + _Emission.rgb), _Color.a);
}
