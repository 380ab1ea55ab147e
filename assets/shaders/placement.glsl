// From a mesh's own space to the world.
layout(location = 0) in vec3 aPosition;

#ifdef SKIN
layout(location = 4) in uvec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat4 uBones[48];

mat4 placement() {
    return uBones[aBones.x] * aWeights.x + uBones[aBones.y] * aWeights.y + uBones[aBones.z] * aWeights.z +
           uBones[aBones.w] * aWeights.w;
}
#else
uniform mat4 uModel;

mat4 placement() {
    return uModel;
}
#endif
