// Batched triangles: sprites, text, trails and particles. Built with TEXTURE or GLYPHS, or neither.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aEdge;

uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;
#ifdef GLYPHS
flat out float vEdge;
#endif

void main() {
  gl_Position = uToClip * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
#ifdef GLYPHS
  vEdge = aEdge;
#endif
}
