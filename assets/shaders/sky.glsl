// The sky in a direction, in colours as they are shown. One of DAY, NIGHT, SPACE and STUDIO is defined.
uniform sampler2D uNoise;

vec3 gradient(float height) {
    float low = 1.0 - clamp(height, 0.0, 1.0);
    low *= low;
    return mix(uZenithColor, uHorizonColor, low * (0.45 + 0.55 * low));
}

float glow(vec3 direction, float tightness) {
    return 1.0 / (1.0 + max(1.0 - dot(direction, uToSun), 0.0) * tightness);
}

float disc(vec3 direction, float radius) {
    return clamp((radius - distance(direction, uToSun)) * 500.0, 0.0, 1.0);
}

vec3 withClouds(vec3 sky, vec3 direction, vec3 lit, vec3 shaded) {
    vec2 dome = direction.xz * (0.3 / (max(direction.y, 0.0) + 0.3));
    vec2 uv = dome * 0.95 + uTime * vec2(0.0011, 0.0004);
    vec2 density = textureLod(uNoise, uv, 0.0).xy;
    // A cloud is grey where there is more of it just above in the picture: on its underside.
    float above = textureLod(uNoise, uv - dome * 0.016, 0.0).y;
    float thickness = density.x - (0.74 - 0.5 * uCloudCover);
    float shade = clamp((above - density.y) * 5.0 + thickness * 1.6 + 0.1, 0.0, 1.0);
    float cover = smoothstep(0.0, 0.085, thickness) * smoothstep(0.015, 0.16, direction.y) * min(uCloudCover * 20.0, 0.96);
    return mix(sky, mix(lit, shaded, shade), cover);
}

vec3 stars(vec3 direction) {
    vec3 point = direction * 70.0;
    vec3 cell = floor(point);
    vec3 dice = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    dice += dot(dice, dice.yxz + 33.33);
    dice = fract((dice.xxy + dice.yxx) * dice.zyx);
    float nearness = max(1.0 - distance(point - cell, 0.2 + 0.6 * dice) * 6.0, 0.0);
    float magnitude = fract(dice.x * 37.0 + dice.y * 91.0);
    return mix(vec3(0.7, 0.8, 1.0), vec3(1.0, 0.92, 0.8), dice.z) * (nearness * (0.15 + 1.6 * magnitude * magnitude * magnitude));
}

vec3 skyColor(vec3 direction) {
    // Nothing is added at the horizon itself, where the sky must match the fog.
    float clear = clamp(direction.y * 6.0, 0.0, 1.0);
#if defined(DAY)
    vec3 sunTint = sqrt(uSunLight / max(max(uSunLight.r, uSunLight.b), 0.01));
    vec3 sky = mix(gradient(direction.y), sunTint, (glow(direction, 14.0) * 0.3 + glow(direction, 350.0) * 0.7) * clear);
    sky = min(sky + disc(direction, 0.02), 1.0);
    return withClouds(sky, direction, mix(vec3(1.0), sunTint, 0.35), mix(uHorizonColor, uZenithColor, 0.2) * 0.8 + 0.1);
#elif defined(NIGHT)
    vec3 sky = gradient(direction.y) + (stars(direction) + vec3(0.2, 0.24, 0.34) * glow(direction, 160.0)) * clear;
    float seas = textureLod(uNoise, direction.xy * 5.0, 0.0).y;
    sky = mix(sky, vec3(1.0, 0.98, 0.92) * (1.2 - 0.6 * seas), disc(direction, 0.03));
    return withClouds(sky, direction, uHorizonColor * 1.15 + 0.3 * glow(direction, 40.0), uHorizonColor * 0.7);
#elif defined(SPACE)
    float band = max(1.0 - abs(dot(direction, vec3(0.5, 0.77, 0.4))) * 2.2, 0.0);
    vec2 dust = textureLod(uNoise, direction.xz * 0.4 + direction.y * vec2(0.23, -0.31), 0.0).xy;
    vec3 nebula = mix(vec3(0.1, 0.26, 0.55), vec3(0.55, 0.18, 0.5), dust.y) * (band * band * dust.x * dust.x * 1.3);
    return gradient(abs(direction.y)) + nebula + stars(direction) + glow(direction, 900.0) + disc(direction, 0.015);
#else
    return gradient(direction.y * 1.5);
#endif
}
