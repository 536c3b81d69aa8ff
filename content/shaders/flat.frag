uniform sampler2D uMainTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
#ifdef GLYPHS
uniform float uFieldPerUv;  // how much the distance field changes over the whole atlas
flat in float vEdge;
#endif

void main() {
#if defined(GLYPHS)
  float fieldPerPixel = length(vec4(dFdx(vUv), dFdy(vUv))) * 0.7071 * uFieldPerUv;
  oColor = vColor * clamp((texture(uMainTexture, vUv).r - vEdge) / fieldPerPixel + 0.5, 0.0, 1.0);
#elif defined(TEXTURE)
  oColor = vColor * texture(uMainTexture, vUv);
#else
  oColor = vColor;
#endif
}
