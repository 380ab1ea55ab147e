#include "placement.glsl"

uniform mat4 uProjection;

#ifdef CUTOUT
layout(location = 2) in vec2 aUv;
uniform vec4 uUvTransform;
out vec2 vUv;
#endif

void main() {
    gl_Position = uProjection * (placement() * vec4(aPosition, 1.0));
#ifdef CUTOUT
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
}
