// Colours leave every shader with their alpha multiplied in, and textures arrive that way.
uniform vec4 uColor;
out vec4 oColor;

#ifdef TEXTURE
uniform sampler2D uMainTexture;
in vec2 vUv;
#endif
#ifdef DETAIL
uniform sampler2D uDetailTexture;
in vec2 vDetailUv;
#endif
#ifdef COLORS
in vec4 vColor;
#endif
#ifdef FOG
uniform vec4 uFogColor;
in float vFog;
#endif

#ifdef BACKDROP
uniform vec4 uStripeColor;
in float vStripe;
in vec4 vBackdrop;

vec4 Striped() {
  vec4 color = vBackdrop;
  float fromEdge = abs(fract(vStripe) - 0.5) - 0.25;
  float stripe = clamp(fromEdge / (fwidth(vStripe) + 1e-6) + 0.5, 0.0, 1.0);
  return vec4(mix(color.rgb, uStripeColor.rgb, stripe * uStripeColor.a), color.a);
}
#endif

#ifdef LIT
uniform vec4 uHighlight;  // with the strength of the gloss spot
uniform vec4 uShade;
in vec3 vNormal;

// Towards the light, in view space. A face that looks straight at the camera keeps its plain colour.
const vec3 kLight = vec3(-0.45, 0.6, -0.66);

vec3 Lit(vec3 base) {
  vec3 normal = normalize(vNormal);
  float facing = dot(normal, kLight);
  vec3 light = base + (1.0 - base) * uHighlight.rgb;
  // Multiplying a colour by itself deepens it where plain grey would muddy it.
  vec3 dark = base * (0.5 + 0.5 * base) * uShade.rgb;
  vec3 color = mix(dark, base, smoothstep(-0.4, 0.66, facing));
  float towards = max(facing - 0.66, 0.0) / 0.34;
  color = mix(color, light, towards * towards);

  vec2 fromSpot = normal.xy - vec2(-0.4, 0.53);
  float spot = length(vec2(dot(fromSpot, vec2(3.2, 2.4)), dot(fromSpot, vec2(-4.3, 5.7))));
  float gloss = clamp((1.0 - spot) / (fwidth(spot) + 1e-4) + 0.5, 0.0, 1.0);
  return mix(color, vec3(1.0), gloss * uHighlight.a);
}
#endif

void main() {
  vec4 color = uColor;
#ifdef BACKDROP
  color = Striped();
#endif
#ifdef COLORS
  color *= vColor;
#endif
#ifdef TEXTURE
  vec4 texel = texture(uMainTexture, vUv);
#if defined(LIT) || defined(BACKDROP)
  color.rgb *= texel.rgb + (1.0 - texel.a);  // a pattern: where it is clear, the colour shows
#else
  color *= vec4(texel.rgb / max(texel.a, 1e-4), texel.a);
#endif
#endif
#ifdef DETAIL
  vec4 detail = texture(uDetailTexture, vDetailUv);
  color.rgb = min(color.rgb * (2.0 * detail.rgb + (1.0 - detail.a)), 1.0);
#endif
#ifdef LIT
  color.rgb = Lit(color.rgb);
#endif
#ifdef FOG
  color.rgb = mix(color.rgb, uFogColor.rgb, clamp(vFog, 0.0, 1.0));
#endif
  oColor = vec4(color.rgb * color.a, color.a);
}
