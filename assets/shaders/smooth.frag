// Copies the world's picture to the window, blending along the edges that it finds.
uniform sampler2D uTexture;
uniform vec4 uUvTransform; // xy is the size of a texel.

in vec2 vUv;
out vec4 fragment;

vec3 at(vec2 texels) {
    return texture(uTexture, vUv + texels * uUvTransform.xy).rgb;
}

float brightness(vec3 color) {
    return dot(color, vec3(0.35, 0.5, 0.15));
}

void main() {
    // Each tap falls between four pixels and so averages them.
    vec3 lowLeft = at(vec2(-0.5)), lowRight = at(vec2(0.5, -0.5));
    vec3 highLeft = at(vec2(-0.5, 0.5)), highRight = at(vec2(0.5));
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
