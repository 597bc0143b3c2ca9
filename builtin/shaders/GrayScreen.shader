{
    "name": "MyShader/PostEffects/GrayScrAnd",
    "fog": false,
    "properties": {"_MainTex": "white", "amt": 0},
    "passes": [{"depthTest": false, "depthWrite": false, "cull": "none"}]
}
--- fragment
void main() {
    vec3 picture = MainTexel().rgb;
    Output(mix(picture, vec3(Luminance(picture)), amt), 1.0);
}
