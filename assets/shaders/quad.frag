uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;
out vec4 fragment;

void main() {
#ifdef TEXTURE
    // The bias keeps icons and lettering crisp when they are drawn smaller than they were painted.
    fragment = vColor * texture(uTexture, vUv, -0.5);
#else
    fragment = vColor;
#endif
}
