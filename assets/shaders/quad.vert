// Pictures that take no light: the interface, particles, sprites, flares and text.
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uProjection;
uniform vec4 uColor; // Multiplies the premultiplied result, so an alpha of 0 makes it additive.

out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = uProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a) * uColor;
}
