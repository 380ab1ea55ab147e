// Each value passed to the fragments costs time for every triangle, so a variant passes only what it reads.
#if defined(GLOSS) || LAMPS > 0
#define PER_PIXEL
#endif

VARYING vec4 vColor;
#if defined(TEXTURE) || defined(EMISSION_MAP)
VARYING vec2 vUv;
#endif
#ifdef PER_PIXEL
VARYING vec3 vNormal;
VARYING vec3 vPosition;
#elif !defined(UNLIT)
VARYING vec2 vFacing; // How far the surface faces up, and the sun.
#endif
#ifdef SHADOW
VARYING vec3 vShadow;
#endif
