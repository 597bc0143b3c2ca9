{
    "name": "UI/Grey",
    "queue": 3000,
    "fog": false,
    "properties": {"_MainTex": "white", "_Color": [1, 1, 1, 1]},
    "passes": [{"blend": "alpha", "depthWrite": false, "cull": "none"}]
}
--- fragment
void main() {
    vec4 texel = MainTexel() * vertexColor * _Color;
    Output(vec3(Luminance(texel.rgb)), texel.a);
}
