{
    "name": "BlobShadow",
    "queue": 2600,
    "properties": {"_Color": [0, 0, 0, 0.45]},
    "passes": [{"blend": "alpha", "depthWrite": false, "cull": "none"}]
}
--- fragment
void main() {
    float disc = 1.0 - smoothstep(0.2, 0.5, length(mainUv - 0.5));
    Output(_Color.rgb, _Color.a * disc * Clearness());
}
