{
    "name": "MyShader/GhostShadow",
    "queue": 3000,
    "properties": {"_MainTex": "white", "_Color": [1, 1, 1, 1]},
    "passes": [{"blend": "alpha", "depthWrite": false}]
}
--- vertex
out float grazing;

void main() {
    Point point = WorldPoint();
    Place(point);
    grazing = Grazing(point);
}
--- fragment
in float grazing;

void main() {
    float shade = 0.6 + 0.4 * Luminance(MainTexel().rgb * vertexColor.rgb);
    Output(Fogged(_Color.rgb * (shade + 0.5 * grazing)), _Color.a * (0.45 + 0.55 * grazing));
}
