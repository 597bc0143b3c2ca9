// Comes before every vertex stage. The device defines the features that a draw needs (BONES_PER_VERTEX, LIGHTMAP,
// FOG, SHADOWS, POINT_LIGHTS, CLIP_COUNT, MAIN_TEXTURE, SHADOW_CASTER) and declares the shader's properties.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec2 lightmapUv;
layout(location = 4) in vec4 color;

uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProjection;
uniform vec4 tint;
uniform vec4 eye;        // the camera's position with w = 1, or the direction towards an orthographic one with w = 0
uniform vec4 viewPlane;  // gives the distance along the view axis
uniform vec3 sunDirection;
uniform vec3 sunColor;
uniform vec3 ambientSky;
uniform vec3 ambientGround;

out vec2 mainUv;
out vec4 vertexColor;
out vec3 indirectLight;
out vec3 sunLight;

#if BONES_PER_VERTEX > 0
layout(location = 5) in uvec4 boneIndices;
layout(location = 6) in vec4 boneWeights;
uniform mat3x4 bones[MAX_BONES];  // the rows of each bone's matrix
#endif
#ifdef LIGHTMAP
uniform vec4 lightmapScaleOffset;
out vec2 bakedUv;
#endif
#ifdef FOG
out float viewDepth;
#endif
#ifdef SHADOWS
uniform mat4 worldToShadow;
uniform float shadowNormalOffset;
out vec3 shadowPoint;
#endif
#ifdef POINT_LIGHTS
out vec3 litPosition;
out vec3 litNormal;
#endif
#if CLIP_COUNT > 0
uniform mat4 worldToClipRegion[CLIP_COUNT];
out vec2 clipPoint[CLIP_COUNT];
#endif

struct Point {
    vec3 position;
    vec3 normal;
};

Point WorldPoint() {
#if BONES_PER_VERTEX > 0
    mat3x4 skin = bones[boneIndices.x] * boneWeights.x;
    for (int i = 1; i < BONES_PER_VERTEX; ++i) skin += bones[boneIndices[i]] * boneWeights[i];
    vec3 direction = vec4(normal, 0.0) * skin;
    vec3 place = vec4(position, 1.0) * skin;
#else
    vec3 direction = normalMatrix * normal;
    vec3 place = (model * vec4(position, 1.0)).xyz;
#endif
    return Point(place, direction * inversesqrt(max(dot(direction, direction), 1e-20)));
}

vec2 Tile(vec4 scaleOffset) { return uv * scaleOffset.xy + scaleOffset.zw; }

// 0 where the surface faces the camera, 1 at its silhouette.
float Grazing(Point point) { return 1.0 - abs(dot(point.normal, normalize(eye.xyz - point.position * eye.w))); }

void Place(Point point) {
    vec4 world = vec4(point.position, 1.0);
    gl_Position = viewProjection * world;
    mainUv = Tile(_MainTex_Tiling);
    vertexColor = color * tint;
#ifdef FOG
    viewDepth = dot(viewPlane, world);
#endif
#if CLIP_COUNT > 0
    for (int i = 0; i < CLIP_COUNT; ++i) clipPoint[i] = (worldToClipRegion[i] * world).xy;
#endif
}

// Sun and ambient light are worked out for each vertex, which a software rasteriser does several times faster.
void Illuminate(Point point) {
    indirectLight = mix(ambientGround, ambientSky, point.normal.y * 0.5 + 0.5);
    sunLight = sunColor * max(dot(point.normal, sunDirection), 0.0);
#ifdef LIGHTMAP
    bakedUv = lightmapUv * lightmapScaleOffset.xy + lightmapScaleOffset.zw;
#endif
#ifdef SHADOWS
    shadowPoint = (worldToShadow * vec4(point.position + point.normal * shadowNormalOffset, 1.0)).xyz;
#endif
#ifdef POINT_LIGHTS
    litPosition = point.position;
    litNormal = point.normal;
#endif
}
