{
    "name": "Unlit",
    "fadesWithColor": true,
    "properties": {"_MainTex": "white", "_Color": [1, 1, 1, 1]}
}
--- fragment
void main() { Output(Fogged(MainTexel().rgb * vertexColor.rgb * _Color.rgb), _Color.a); }
