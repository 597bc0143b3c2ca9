// Comes before every fragment stage; see Vertex.glsl for the features.

in vec2 mainUv;
in vec4 vertexColor;
in vec3 indirectLight;
in vec3 sunLight;

#ifndef SHADOW_CASTER
out vec4 fragmentColor;
#endif
#ifdef LIGHTMAP
uniform sampler2D lightmap;
in vec2 bakedUv;
#endif
#ifdef FOG
uniform vec3 fogColor;
uniform vec4 fogTerms;  // clearness = (x + y * depth) * 2^(z * depth + w * depth^2), which covers all three modes
in float viewDepth;
#endif
#ifdef SHADOWS
uniform highp sampler2DShadow shadowMap;
uniform float shadowStrength;
in vec3 shadowPoint;
#endif
#ifdef POINT_LIGHTS
uniform vec4 pointLightPlaces[MAX_POINT_LIGHTS];  // position, and 1 / range^2
uniform vec3 pointLightColors[MAX_POINT_LIGHTS];
in vec3 litPosition;
in vec3 litNormal;
#endif
#if CLIP_COUNT > 0
uniform vec2 clipSharpness[CLIP_COUNT];
in vec2 clipPoint[CLIP_COUNT];
#endif

vec4 MainTexel() {
#ifdef MAIN_TEXTURE
    return texture(_MainTex, mainUv);
#else
    return vec4(1.0);
#endif
}

float Luminance(vec3 rgb) { return dot(rgb, vec3(0.299, 0.587, 0.114)); }

// 1 in sunlight, less in shadow. Shadows fade out towards the edge of their map.
float Sunniness() {
#ifdef SHADOWS
    vec3 fromCentre = abs(shadowPoint - 0.5);
    float inside = clamp((0.5 - max(max(fromCentre.x, fromCentre.y), fromCentre.z)) * 25.0, 0.0, 1.0);
    return 1.0 - (1.0 - texture(shadowMap, shadowPoint)) * shadowStrength * inside;
#else
    return 1.0;
#endif
}

vec3 Lighting() {
#ifdef LIGHTMAP
    // A lightmap holds half the light, so that it can brighten too. Shadows of moving things darken it.
    vec3 light = texture(lightmap, bakedUv).rgb * 2.0 * mix(0.5, 1.0, Sunniness()) + sunLight * Sunniness();
#else
    vec3 light = indirectLight + sunLight * Sunniness();
#endif
#ifdef POINT_LIGHTS
    for (int i = 0; i < MAX_POINT_LIGHTS; ++i) {
        vec3 toLight = pointLightPlaces[i].xyz - litPosition;
        float squared = max(dot(toLight, toLight), 1e-6);
        float reach = max(1.0 - squared * pointLightPlaces[i].w, 0.0);
        light += pointLightColors[i] * reach * reach * max(dot(litNormal, toLight) * inversesqrt(squared), 0.0);
    }
#endif
    return light;
}

// 1 in clear air, 0 where the fog hides everything.
float Clearness() {
#ifdef FOG
    float falloff = exp2((fogTerms.z + fogTerms.w * viewDepth) * viewDepth);
    return clamp((fogTerms.x + fogTerms.y * viewDepth) * falloff, 0.0, 1.0);
#else
    return 1.0;
#endif
}

vec3 Fogged(vec3 rgb) {
#ifdef FOG
    return mix(fogColor, rgb, Clearness());
#else
    return rgb;
#endif
}

void Output(vec3 rgb, float alpha) {
#if CLIP_COUNT > 0
    for (int i = 0; i < CLIP_COUNT; ++i) {
        vec2 inside = (1.0 - abs(clipPoint[i])) * clipSharpness[i];
        alpha *= clamp(min(inside.x, inside.y), 0.0, 1.0);
    }
#endif
#ifndef SHADOW_CASTER
    fragmentColor = vec4(rgb, alpha);
#endif
}

// A mist texture has the centre of texel (0, 0) on the screen's corner, and must not wrap round.
float MistAt(sampler2D mist, vec2 screenPoint) {
    vec2 halfTexel = 0.5 / vec2(textureSize(mist, 0));
    return texture(mist, min(screenPoint + halfTexel, 1.0 - halfTexel)).a;
}
