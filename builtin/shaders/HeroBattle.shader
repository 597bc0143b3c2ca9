{
    "name": "Hero/Battle",
    "lit": true,
    "fadesWithColor": true,
    "properties": {
        "_MainTex": "white",
        "_Color": [1, 1, 1, 1],
        "_Cutoff": 0.5,
        "_RimColor": [1, 1, 1, 1],
        "_RimWidth": 0,
        "_OutlineColor": [0, 0, 0, 1],
        "_OutlineWidth": 0,
        "NBlendV": 0
    },
    "passes": [{}, {"define": "OUTLINE", "cull": "front", "onlyIf": "_OutlineWidth"}]
}
--- vertex
out float grazing;

void main() {
    Point point = WorldPoint();
#ifdef OUTLINE
    // The back faces of a swollen copy. NBlendV turns its growth from along the normal to away from the origin.
    vec3 outwards = normalize(point.position - model[3].xyz + point.normal * 1e-4);
    point.position += mix(point.normal, outwards, NBlendV) * _OutlineWidth * 0.5;
#endif
    Place(point);
    Illuminate(point);
    grazing = Grazing(point);
}
--- fragment
in float grazing;

void main() {
    vec4 texel = MainTexel();
#ifdef MAIN_TEXTURE
    if (texel.a < _Cutoff) discard;
#endif
#ifdef OUTLINE
    Output(Fogged(_OutlineColor.rgb), _Color.a);
#else
    // A faint sheen at the silhouette sets a figure off from the ground.
    float sheen = grazing * grazing * 0.35;
    vec3 body = texel.rgb * vertexColor.rgb * _Color.rgb * (Lighting() + sheen);
    float rim = clamp((grazing - 1.0 + _RimWidth) / max(_RimWidth, 1e-4), 0.0, 1.0);
    Output(Fogged(body + _RimColor.rgb * sqrt(rim)), _Color.a);
#endif
}
