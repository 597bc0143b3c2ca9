{
    "name": "Transparent/GrayMask",
    "lit": true,
    "fadesWithColor": true,
    "properties": {"_MainTex": "white", "_Color": [1, 1, 1, 1], "_Cutoff": 0.5}
}
--- fragment
void main() {
    vec4 texel = MainTexel();
    if (texel.a < _Cutoff) discard;
    float stone = 0.25 + 0.6 * Luminance(texel.rgb * vertexColor.rgb * _Color.rgb);
    Output(Fogged(vec3(stone * Luminance(Lighting()))), _Color.a);
}
