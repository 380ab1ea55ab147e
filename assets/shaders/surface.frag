#include "view.glsl"
#include "surface_varyings.glsl"
#include "lights.glsl"

uniform vec4 uColor;
uniform vec4 uEmission; // Linear light; w is 0 for additive blending and otherwise 1.
uniform vec4 uFinish;   // Smoothness, metallic, the floor's reflection, the textures' mip bias.
uniform sampler2D uTexture;
uniform sampler2D uEmissionMap;
uniform sampler2D uReflectionMap;
uniform sampler2D uNoise;
uniform sampler2D uFloorImage;

out vec4 fragment;

#ifdef PAINT
uniform vec4 uWave; // Its centre and radius.
uniform vec4 uWaveColor;

vec3 paintColor() {
    float behindFront = uWave.w - distance(vPosition, uWave.xyz);
    float crest = max(1.0 - abs(behindFront - 0.12) * 8.0, 0.0);
    return mix(uColor.rgb, uWaveColor.rgb, clamp(behindFront * 6.0, 0.0, 1.0)) + crest * crest * 0.35;
}
#endif

vec4 surfaceColor() {
#ifdef PAINT
    vec4 color = vColor * vec4(paintColor(), uColor.a);
#else
    vec4 color = vColor * uColor;
#endif
#ifdef TEXTURE
    vec4 texel = texture(uTexture, vUv, uFinish.w);
#if defined(CUTOUT) || defined(BLEND)
    texel.rgb /= max(texel.a, 0.004); // Textures are stored premultiplied.
#endif
    color *= texel;
#endif
    return color;
}

vec3 emittedLight() {
#ifdef EMISSION_MAP
    return uEmission.rgb * toLinear(texture(uEmissionMap, vUv).rgb);
#else
    return uEmission.rgb;
#endif
}

#ifdef WATER
uniform mat4 uWavesBase; // From the world to the pattern of the long ripples.

vec3 rippled(vec3 normal) {
    vec2 base = (uWavesBase * vec4(vPosition, 1.0)).xy;
    vec2 slope = texture(uNoise, base + uTime * vec2(0.011, 0.007)).zw +
                 texture(uNoise, vPosition.zx * 0.057 - uTime * vec2(0.009, 0.021)).wz - 1.0;
    return normal + vec3(slope.x, 0.0, slope.y) * 0.3;
}
#endif

#ifdef GLOSS
// A highlight round the sun's image, with a long tail. `tightness` is about 2 / its angle².
float lobe(float aligned, float tightness) {
    float falloff = 1.0 / (1.0 + (1.0 - aligned) * tightness);
    return falloff * falloff;
}

vec3 surroundings(vec3 mirrored, float roughness) {
#if defined(FLOOR)
    vec2 uv = gl_FragCoord.xy * uPixelSize;
    // A polished floor smears its image, mostly towards the viewer.
    vec2 a = uPixelSize * vec2(0.7, 3.0), b = uPixelSize * vec2(-2.0, 1.0);
    return toLinear((texture(uFloorImage, uv + a).rgb + texture(uFloorImage, uv - a).rgb +
                     texture(uFloorImage, uv + b).rgb + texture(uFloorImage, uv - b).rgb) * 0.25);
#elif defined(WATER)
    // Open water mirrors only the sky, and not the scenery that the map holds.
    float low = 1.0 - abs(mirrored.y);
    return toLinear(mix(uZenithColor, uHorizonColor, low * low * low * low)) * 1.3;
#elif defined(PAINT) || defined(GLASS)
    return toLinear(texture(uReflectionMap, reflectionCoordinates(mirrored)).rgb) * kReflectionRange;
#else
    return toLinear(textureLod(uReflectionMap, reflectionCoordinates(mirrored), 0.5 + roughness * 7.0).rgb) *
           kReflectionRange;
#endif
}

// `diffuse` is the light that falls on the surface, `sun` the sun's where it is not shadowed, `glint` the lamps'.
vec3 glossy(vec3 albedo, inout float alpha, vec3 diffuse, vec3 sun, vec3 glint, vec3 mirrored, float facing) {
    float smoothness = uFinish.x, metallic = uFinish.y;
    float grazing = 1.0 - facing;
    float fresnel = grazing * grazing * grazing * grazing;
    float aligned = min(dot(mirrored, uToSun), 1.0);
    vec3 around = surroundings(mirrored, 1.0 - smoothness);
#if defined(PAINT)
    // A white car would otherwise burn out in the sun and lose its shape.
    albedo *= 1.0 - 0.22 * min(albedo.r, min(albedo.g, albedo.b));
    // The pigment deepens towards the outline, and metal flakes spread a sheen in its own colour.
    vec3 base = albedo * (diffuse * mix(1.0, 0.5 + 0.55 * facing, 0.45 + 0.55 * metallic) +
                          (sun * lobe(aligned, 5.0) + min(around, 2.0) * 0.25) * (0.2 + 0.55 * metallic));
    float coat = 0.045 + 0.5 * fresnel;
    // The reflection takes a little of the pigment's hue, or the blue sky would turn a red bonnet pink.
    vec3 hue = (albedo + 0.05) / (max(albedo.r, max(albedo.g, albedo.b)) + 0.05);
    return base * (1.0 - coat) + around * (0.55 + 0.45 * hue) * coat + sun * (lobe(aligned, 900.0) * 5.0) + glint;
#elif defined(GLASS)
    // From behind, as a driver sees a windscreen, glass hardly mirrors.
    float coat = (0.085 + 0.6 * fresnel) * (gl_FrontFacing ? 1.0 : 0.1);
    vec3 light = albedo * diffuse * alpha * (1.0 - coat) + (around + sun * (lobe(aligned, 1500.0) * 40.0) + glint * 6.0) * coat;
    alpha += (1.0 - alpha) * coat;
    return light / alpha;
#elif defined(FLOOR)
    return albedo * diffuse + around * (uFinish.z * (0.4 + 0.6 * grazing * grazing));
#elif defined(WATER)
    float coat = 0.04 + 0.5 * fresnel;
    return mix(albedo * diffuse, around, coat) + sun * (lobe(aligned, 500.0) * 2.5) + glint;
#else
    float polish = smoothness * smoothness;
    vec3 reflectance = mix(vec3((0.04 + 0.4 * fresnel * polish) * smoothness), albedo * 0.65, metallic);
    vec3 highlight = (sun * lobe(aligned, 4.0 + 400.0 * polish * polish) + glint) * (1.0 + 14.0 * polish);
    return albedo * diffuse * (1.0 - 0.7 * metallic) + (around + highlight) * reflectance;
#endif
}
#endif

#ifndef UNLIT
vec3 reflectedLight(vec3 albedo, inout float alpha) {
    float side = gl_FrontFacing ? 1.0 : -1.0;
#ifdef PER_PIXEL
#ifdef WATER
    vec3 normal = normalize(rippled(vNormal)) * side;
#else
    vec3 normal = normalize(vNormal) * side;
#endif
    vec2 facing = vec2(normal.y, dot(normal, uToSun));
#else
    vec2 facing = vFacing * side;
#endif
    vec3 sun = uSunLight * sunVisibility();
    vec3 diffuse = ambientLight(facing) + sun * max(facing.y, 0.0);

    vec3 mirrored = vec3(0.0), glint = vec3(0.0);
#ifdef GLOSS
    vec3 toEye = normalize(uEye - vPosition);
    float towardsEye = dot(normal, toEye);
    mirrored = normal * (2.0 * towardsEye) - toEye;
#endif
#if LAMPS > 0
    addLamps(normal, mirrored, diffuse, glint);
#endif
#ifdef GLOSS
    return glossy(albedo, alpha, diffuse, sun * clamp(facing.y * 6.0, 0.0, 1.0), glint, mirrored,
                  clamp(towardsEye, 0.0, 1.0));
#else
    return albedo * diffuse;
#endif
}
#endif

void main() {
    vec4 color = surfaceColor();
#ifdef CUTOUT
    if (color.a < 0.4)
        discard;
#endif
#ifdef UNLIT
    vec3 shown = sqrt(toLinear(color.rgb) + emittedLight());
#else
    vec3 shown = toShown(reflectedLight(toLinear(color.rgb), color.a) + emittedLight());
#endif

    float fog = clamp(uFogScale / gl_FragCoord.w + uFogOffset, 0.0, 1.0);
#ifdef BLEND
    fragment = vec4(mix(min(shown, 1.0), uHorizonColor * uEmission.w, fog), uEmission.w) * color.a;
#else
    fragment = vec4(mix(min(shown, 1.0), uHorizonColor, fog), 1.0);
#endif
}
