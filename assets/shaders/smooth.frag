// Copies the world's picture to the window, blending along the edges that it finds. SCALED is defined where the
// picture is smaller than the window.
uniform sampler2D uTexture;
uniform vec4 uUvTransform; // xy is the size of a texel.

in vec2 vUv;
out vec4 fragment;

float brightness(vec3 color) {
    return dot(color, vec3(0.35, 0.5, 0.15));
}

#ifdef SCALED
vec3 at(vec2 texels) {
    return texture(uTexture, vUv + texels * uUvTransform.xy).rgb;
}
#else
// The pixel and its eight neighbours, read as they are: a software renderer pays for a filtered read as for four, so
// at the picture's own size every tap is filtered by hand from these nine.
vec3 a, b, c, d, e, f, g, h, i;

void readNeighbours() {
    ivec2 last = textureSize(uTexture, 0) - 1;
    ivec2 centre = min(ivec2(vUv / uUvTransform.xy), last);
    ivec2 low = max(centre - 1, 0), high = min(centre + 1, last);
    a = texelFetch(uTexture, low, 0).rgb;
    b = texelFetch(uTexture, ivec2(centre.x, low.y), 0).rgb;
    c = texelFetch(uTexture, ivec2(high.x, low.y), 0).rgb;
    d = texelFetch(uTexture, ivec2(low.x, centre.y), 0).rgb;
    e = texelFetch(uTexture, centre, 0).rgb;
    f = texelFetch(uTexture, ivec2(high.x, centre.y), 0).rgb;
    g = texelFetch(uTexture, ivec2(low.x, high.y), 0).rgb;
    h = texelFetch(uTexture, ivec2(centre.x, high.y), 0).rgb;
    i = texelFetch(uTexture, high, 0).rgb;
}

// Up to a pixel away, either way along both axes; beyond that, the neighbour's colour.
vec3 at(vec2 texels) {
    vec2 share = min(abs(texels), 1.0);
    bvec2 up = greaterThanEqual(texels, vec2(0.0));
    vec3 side = up.x ? f : d, row = up.y ? h : b, corner = up.x ? (up.y ? i : c) : (up.y ? g : a);
    return mix(mix(e, side, share.x), mix(row, corner, share.x), share.y);
}
#endif

void main() {
#ifdef SCALED
    // Each tap falls between four pixels and so averages them.
    vec3 lowLeft = at(vec2(-0.5)), lowRight = at(vec2(0.5, -0.5));
    vec3 highLeft = at(vec2(-0.5, 0.5)), highRight = at(vec2(0.5));
#else
    readNeighbours();
    vec3 lowLeft = (a + b + d + e) * 0.25, lowRight = (b + c + e + f) * 0.25;
    vec3 highLeft = (d + e + g + h) * 0.25, highRight = (e + f + h + i) * 0.25;
#endif
    float rising = brightness(lowLeft - highRight), falling = brightness(lowRight - highLeft);
    vec2 along = vec2(rising + falling, falling - rising);
    vec2 size = abs(along);

    // The nearer an edge is to an axis, the longer its steps, and the further the blend must reach.
    float contrast = max(size.x, size.y);
    vec2 reach = along / max(min(size.x, size.y) * 1.5 + 0.01, contrast * 0.42);
    reach *= clamp(contrast * 16.0 - 0.6, 0.0, 1.0);
    vec3 color = (at(reach * 0.45) + at(reach * -0.45)) * 0.5;

    // A speck or a hairline has no edge to follow; it gives way to its neighbours.
    vec3 around = (lowLeft + lowRight + highLeft + highRight) * 0.25;
    fragment = vec4(mix(color, around, clamp(abs(brightness(color - around)) * 9.0 - 0.35, 0.0, 0.75)), 1.0);
}
