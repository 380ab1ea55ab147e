// The light that reaches a fragment.

// `facing` is how far the surface faces up, and the sun. Sunlight that comes back from the surroundings gives shape to
// the shaded side.
vec3 ambientLight(vec2 facing) {
    return mix(uGroundLight, uSkyLight, facing.x * 0.5 + 0.5) + uSunLight * (0.16 * max(-facing.y, 0.0) * (1.0 + min(facing.x, 0.0)));
}

#ifdef SHADOW
uniform highp sampler2DShadow uShadowMap;

float shadowTap(float x, float y) {
    return texture(uShadowMap, vec3(vShadow.xy + vec2(x, y) * uShadowTexel, vShadow.z));
}

// 0 in the middle of a map, rising to 1 at its rim, where its shadows have faded out.
float rim(vec3 coordinates) {
    vec2 fromCentre = coordinates.xy - 0.5;
    return clamp(dot(fromCentre, fromCentre) * 12.0 - 2.0, 0.0, 1.0);
}

#ifdef FAR_SHADOW
uniform highp sampler2DShadow uFarShadowMap;

float farVisibility() {
    vec3 coordinates = (uFarShadowMatrix * vec4(vShadow, 1.0)).xyz;
    return max(texture(uFarShadowMap, coordinates), rim(coordinates));
}
#else
float farVisibility() {
    return 1.0;
}
#endif

float sunVisibility() {
#ifdef SOFT_SHADOW
    float lit = (shadowTap(-1.2, -0.4) + shadowTap(0.4, -1.2) + shadowTap(1.2, 0.4) + shadowTap(-0.4, 1.2) +
                 shadowTap(0.0, 0.0)) * 0.2;
#else
    float lit = texture(uShadowMap, vShadow);
#endif
    return mix(lit, farVisibility(), rim(vShadow));
}
#else
float sunVisibility() {
    return 1.0;
}
#endif

#if LAMPS > 0
// Three vectors a lamp: position and 1 / range²; light and the cone's offset; the cone's axis, scaled.
uniform vec4 uLamps[3 * LAMPS];
// Of those, how many reach the surface. The loop runs no further, since every fragment would pay for each lamp
// whether it reached or not.
uniform int uLampCount;

void addLamp(vec4 place, vec4 power, vec3 axis, vec3 normal, vec3 mirrored, inout vec3 diffuse, inout vec3 glint) {
    vec3 toLamp = place.xyz - vPosition;
    float distanceSquared = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(distanceSquared);
    float reach = max(1.0 - distanceSquared * place.w, 0.0) * clamp(power.w - dot(toLamp, axis), 0.0, 1.0);
    vec3 light = power.rgb * (reach * reach);
    // Far above the cosine at grazing angles, or headlights would hardly show on a level road.
    diffuse += light * clamp(dot(normal, toLamp) * 1.2 + 0.3, 0.0, 1.0);
#ifdef GLOSS
    float aligned = max(dot(mirrored, toLamp) * 25.0 - 24.0, 0.0);
    glint += light * (aligned * aligned * aligned);
#endif
}

void addLamps(vec3 normal, vec3 mirrored, inout vec3 diffuse, inout vec3 glint) {
    for (int i = 0; i < 3 * uLampCount; i += 3)
        addLamp(uLamps[i], uLamps[i + 1], uLamps[i + 2].xyz, normal, mirrored, diffuse, glint);
}
#endif
