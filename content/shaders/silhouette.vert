// A mesh's shape, grown and shifted by whole pixels: its ink outline and its shadow. Growing it on the screen and not
// in the world keeps the line even under any scale. Each copy drawn brings its own placement and colour.
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec3 aOutward;  // longer than 1 at a sharp corner, to make a mitre

layout(location = 5) in mat4 iToClip;
layout(location = 9) in mat3x4 iNormalToView;  // the fourth row: the growth across and up, and the shift across
layout(location = 12) in mat3x4 iTurnToView;   // the fourth row: the shift up, and the push back
layout(location = 15) in vec4 iColor;

flat out vec4 vColor;

void main() {
  // In clip units; the push back keeps it from poking through the surface in a crease.
  vec4 growAndShift = vec4(iNormalToView[0].w, iNormalToView[1].w, iNormalToView[2].w, iTurnToView[0].w);
  float pushBack = iTurnToView[1].w;
  bool sharp = dot(aOutward, aOutward) > 1.1;
  vec2 outward = sharp ? (mat3(iTurnToView) * aOutward).xy : normalize(mat3(iNormalToView) * aOutward).xy;
  outward /= clamp(length(outward), 0.2, 1.0);
  gl_Position = iToClip * vec4(aPosition, 1.0);
  gl_Position.xy += (outward * growAndShift.xy + growAndShift.zw) * gl_Position.w;
  gl_Position.z += pushBack * gl_Position.w;
  vColor = iColor;
}
