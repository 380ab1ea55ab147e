// What every world shader knows of the view. The layout matches ViewUniforms in gl/view_uniforms.hpp.
layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uShadowMatrix; // World to the shadow map's coordinates and depth.
    vec3 uEye;
    float uTime;
    vec3 uToSun;
    float uShadowLift; // m along the normal, against acne
    vec3 uSunLight;
    float uShadowTexel;
    vec3 uSkyLight;
    float uExposure;
    vec3 uGroundLight;
    float uFogScale;
    vec3 uHorizonColor; // As shown, not linear.
    float uFogOffset;
    vec3 uZenithColor; // As shown.
    float uCloudCover;
    mat4 uFarShadowMatrix; // From the shadow map's coordinates to the far one's.
    vec2 uPixelSize;
};

// Gamma 2 stands in for sRGB both ways, so a picked colour under a light of 1 comes back as it was picked.
vec3 toLinear(vec3 shown) {
    return shown * shown;
}

// Leaves the mid-tones alone and rolls highlights off towards white.
vec3 toShown(vec3 light) {
    const float knee = 0.8;
    light *= uExposure;
    vec3 over = max(light - knee, 0.0);
    return sqrt(min(light, knee) + over * (1.0 - knee) / (over + (1.0 - knee)));
}

// The reflection map holds every direction in one disc: up in the middle, down at the rim.
const float kReflectionRange = 12.0;

vec2 reflectionCoordinates(vec3 direction) {
    return direction.xz * inversesqrt(8.0 * direction.y + 8.01) + 0.5;
}
