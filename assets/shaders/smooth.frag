// Copies the world's picture to the window, blending along the edges that it finds.
uniform sampler2D uTexture;
uniform vec4 uUvTransform; // xy is the size of a texel.

in vec2 vUv;
out vec4 fragment;

vec3 at(vec2 texels) {
    return texture(uTexture, vUv + texels * uUvTransform.xy).rgb;
}

float brightnessAt(float x, float y) {
    return dot(at(vec2(x, y)), vec3(0.35, 0.5, 0.15));
}

void main() {
    // Each tap falls between four pixels and so averages them.
    float lowLeft = brightnessAt(-0.5, -0.5), lowRight = brightnessAt(0.5, -0.5);
    float highLeft = brightnessAt(-0.5, 0.5), highRight = brightnessAt(0.5, 0.5);
    vec2 along = vec2(lowLeft + lowRight - highLeft - highRight, lowRight + highRight - lowLeft - highLeft);
    vec2 size = abs(along);

    // The nearer an edge is to an axis, the longer its steps, and the further the blend must reach.
    float contrast = max(size.x, size.y);
    vec2 reach = along / max(min(size.x, size.y) * 1.5 + 0.01, contrast * 0.5);
    reach *= clamp(contrast * 16.0 - 0.6, 0.0, 1.0);
    fragment = vec4((at(reach * 0.25) + at(reach * -0.25) + at(reach * 0.75) + at(reach * -0.75)) * 0.25, 1.0);
}
