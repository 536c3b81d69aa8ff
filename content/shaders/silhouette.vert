// A mesh's shape, grown and shifted by whole pixels: its ink outline and its shadow. Growing it on the screen and not
// in the world keeps the line even under any scale.
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec3 aOutward;  // longer than 1 at a sharp corner, to make a mitre

uniform mat4 uToClip;
uniform mat3 uNormalToView;
uniform mat3 uTurnToView;
uniform vec4 uGrowAndShift;  // in clip units
uniform float uPushBack;     // so that it does not poke through the surface in a crease

void main() {
  bool sharp = dot(aOutward, aOutward) > 1.1;
  vec2 outward = sharp ? (uTurnToView * aOutward).xy : normalize(uNormalToView * aOutward).xy;
  outward /= clamp(length(outward), 0.2, 1.0);
  gl_Position = uToClip * vec4(aPosition, 1.0);
  gl_Position.xy += (outward * uGrowAndShift.xy + uGrowAndShift.zw) * gl_Position.w;
  gl_Position.z += uPushBack * gl_Position.w;
}
