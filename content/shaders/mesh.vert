// Every shaded mesh. The program is built with TEXTURE, DETAIL, COLORS, FOG, LIT and BACKDROP as it needs them.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;

uniform mat4 uToClip;

#ifdef LIT
uniform mat3 uNormalToView;
out vec3 vNormal;
#endif
#ifdef TEXTURE
uniform vec4 uMainPlacement;  // scale, offset
out vec2 vUv;
#endif
#ifdef DETAIL
uniform vec4 uDetailPlacement;
out vec2 vDetailUv;
#endif
#ifdef COLORS
out vec4 vColor;
#endif
#ifdef FOG
uniform vec4 uFogPlane;
out float vFog;
#endif
#ifdef BACKDROP
uniform vec4 uStripePlane;
uniform vec4 uColor;
uniform vec4 uTopColor;
out float vStripe;
out vec4 vBackdrop;  // the fade from the colour at the bottom to the top's, linear, so it is the same made here
#endif

void main() {
  vec4 position = vec4(aPosition, 1.0);
  gl_Position = uToClip * position;
#ifdef LIT
  vNormal = normalize(uNormalToView * aNormal);
#endif
#ifdef TEXTURE
  vUv = aUv * uMainPlacement.xy + uMainPlacement.zw;
#endif
#ifdef DETAIL
  vDetailUv = aUv * uDetailPlacement.xy + uDetailPlacement.zw;
#endif
#ifdef COLORS
  vColor = aColor;
#endif
#ifdef FOG
  vFog = dot(uFogPlane, position);
#endif
#ifdef BACKDROP
  vStripe = dot(uStripePlane, position);
  vBackdrop = mix(uColor, uTopColor, aUv.y);
#endif
}
