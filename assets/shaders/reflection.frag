// Paints what glossy surfaces mirror: the sky, and what a car would see round it.
#include "view.glsl"
#include "sky.glsl"

in vec2 vUv;
out vec4 fragment;

float dice(float n) {
    return fract(sin(n * 12.9898) * 43758.5453);
}

// The height of trees and roofs all round. Its broken line is what makes a reflection read as one.
float skyline(vec3 direction) {
    float turn = atan(direction.z, direction.x) / 6.2832 + 0.5;
    float trees = textureLod(uNoise, vec2(turn * 2.0, 0.3), 0.0).x * 0.15;
    float block = dice(floor(turn * 36.0));
    return max(trees, block * block * block * 0.2);
}

float softBox(vec2 point, vec2 centre, vec2 halfSize, float edge) {
    vec2 inside = smoothstep(0.0, edge, halfSize - abs(point - centre));
    return inside.x * inside.y;
}

vec3 studio(vec3 direction) {
    vec2 ceiling = direction.xz / max(direction.y, 0.001);
    float light = softBox(ceiling, vec2(0.0), vec2(1.5, 0.34), 0.22) * 8.0 +
                  softBox(vec2(ceiling.x, abs(ceiling.y)), vec2(0.0, 1.25), vec2(2.8, 0.24), 0.2) * 6.0;
    // Low strips along the walls draw a line down the doors.
    vec2 wall = abs(direction.x) > abs(direction.z) ? direction.zy / abs(direction.x) : direction.xy / abs(direction.z);
    light += softBox(wall, vec2(0.0, 0.26), vec2(0.85, 0.075), 0.06) * 4.0;
    light += smoothstep(-0.02, 0.02, direction.y) * (0.1 + 0.5 * max(1.0 - direction.y * 2.0, 0.0)) + 0.05;
    return toLinear(skyColor(direction)) + vec3(0.95, 0.98, 1.0) * light;
}

vec3 outdoors(vec3 direction) {
    // The real sky is far brighter than a screen can show it, most of all where it is pale.
    vec3 sky = toLinear(skyColor(direction));
    sky *= 0.9 + 3.0 * sky.r;
    vec3 daylight = uSkyLight + uSunLight * max(uToSun.y, 0.0);
    vec3 ground = daylight * mix(vec3(0.3, 0.3, 0.28), vec3(0.1), smoothstep(0.0, 0.45, -direction.y));
    vec3 scenery = daylight * vec3(0.07, 0.1, 0.09);
#ifdef NIGHT
    float lamp = step(0.72, dice(floor(atan(direction.z, direction.x) * 14.0)));
    scenery += vec3(4.0, 2.8, 1.4) * lamp * smoothstep(0.02, 0.0, abs(direction.y - 0.035));
#endif
    vec3 land = mix(ground, scenery, smoothstep(-0.05, 0.0, direction.y));
    return mix(land, sky, smoothstep(-0.008, 0.008, direction.y - skyline(direction)));
}

void main() {
    vec2 point = vUv * 2.0 - 1.0;
    float spread = min(dot(point, point), 1.0);
    vec3 direction = normalize(vec3(point * (2.0 * sqrt(1.0 - spread)), 1.0 - 2.0 * spread).xzy);
#if defined(STUDIO)
    vec3 light = studio(direction);
#elif defined(SPACE)
    vec3 light = toLinear(skyColor(direction)) * 4.0 + mix(uGroundLight, uSkyLight * 2.0, step(0.0, direction.y));
#else
    vec3 light = outdoors(direction);
#endif
    fragment = vec4(sqrt(light / kReflectionRange), 1.0);
}
