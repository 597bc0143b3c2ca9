{
    "name": "Sky",
    "queue": 2490,
    "fog": false,
    "properties": {"_MainTex": "white", "_Color": [1, 1, 1, 1]},
    "passes": [{"depthWrite": false, "cull": "none"}]
}
--- vertex
// Pushed to the far plane and drawn after the solid things, so that only the pixels they leave are shaded.
void main() {
    Place(WorldPoint());
    gl_Position.z = gl_Position.w * 0.99999;
}
--- fragment
void main() { Output(MainTexel().rgb * vertexColor.rgb * _Color.rgb, 1.0); }
