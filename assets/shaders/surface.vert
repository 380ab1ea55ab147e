#include "view.glsl"
#include "placement.glsl"
#include "surface_varyings.glsl"

layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;

void main() {
    mat4 model = placement();
    vec3 position = (model * vec4(aPosition, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(position, 1.0);
    vColor = aColor;
#if defined(TEXTURE) || defined(EMISSION_MAP)
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif

#ifndef UNLIT
#ifdef SKIN
    vec3 normal = mat3(model) * aNormal;
#else
    vec3 normal = uNormalMatrix * aNormal;
#endif
    normal *= inversesqrt(dot(normal, normal) + 1e-20);
    float sunward = dot(normal, uToSun);
#ifdef PER_PIXEL
    vNormal = normal;
    vPosition = position;
#else
    vFacing = vec2(normal.y, sunward);
#endif
#ifdef SHADOW
    vShadow = (uShadowMatrix * vec4(position + normal * (sunward < 0.0 ? -uShadowLift : uShadowLift), 1.0)).xyz;
#endif
#endif
}
