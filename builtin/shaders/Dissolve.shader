{
    "name": "Hero/Dissolve",
    "lit": true,
    "properties": {
        "_MainTex": "white",
        "_DissolveSrc": "noise",
        "_Color": [1, 1, 1, 1],
        "_SpecColor": [0.2, 0.2, 0.2, 1],
        "_DissColor": [1, 0.5, 0.1, 1],
        "_ColorAnimate": [1, 1, 1, 1],
        "_Illuminate": 1,
        "_Amount": 0
    }
}
--- vertex
out vec2 patternUv;
out float grazing;

void main() {
    Point point = WorldPoint();
    Place(point);
    Illuminate(point);
    grazing = Grazing(point);
    // Laid over the model's space, since a figure coloured from a palette has no useful texture coordinates.
    patternUv = (position.xy + position.zz * vec2(0.7, 0.4)) * 0.5 * _DissolveSrc_Tiling.xy + _DissolveSrc_Tiling.zw;
}
--- fragment
in vec2 patternUv;
in float grazing;

const float kEdgeWidth = 0.12;

void main() {
    // What is left of the surface here: whole at amount 0, gone everywhere at amount 1.
    float left = texture(_DissolveSrc, patternUv).r + kEdgeWidth - _Amount * (1.001 + kEdgeWidth);
    if (left < 0.0) discard;
    vec3 body = MainTexel().rgb * vertexColor.rgb * _Color.rgb * Lighting() + _SpecColor.rgb * grazing * grazing;

    // The channels that _ColorAnimate marks heat up towards the very edge.
    float edge = clamp(1.0 - left / kEdgeWidth, 0.0, 1.0);
    vec3 ember = _DissColor.rgb * _Illuminate * mix(vec3(1.0), vec3(0.5 + edge), _ColorAnimate.rgb);
    Output(Fogged(mix(body, ember, min(edge * 3.0, 1.0))), 1.0);
}
