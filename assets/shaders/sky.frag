#include "view.glsl"
#include "sky.glsl"

uniform mat3 uNormalMatrix; // From a point of the viewport, -1..1, to its direction.

in vec2 vUv;
out vec4 fragment;

void main() {
    vec3 color = skyColor(normalize(uNormalMatrix * vec3(vUv * 2.0 - 1.0, 1.0)));
    // Half a step of noise hides the bands of a slow gradient.
    fragment = vec4(color + (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0, 1.0);
}
