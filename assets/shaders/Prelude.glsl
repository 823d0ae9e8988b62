// Comes before the code of every pass. Whatever a pass doesn't use costs nothing.

precision highp float;
precision highp int;
precision highp sampler2D;

uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform float u_outlineScale;
uniform mat4 u_viewProjection;
uniform vec3 u_viewDirection;
uniform float u_time;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

// Toward the sun: high, on the left, and behind a camera that looks forward.
const vec3 kSun = vec3(-0.42, 0.76, -0.496);

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec3 v_world;
VARYING vec3 v_normal;
VARYING vec2 v_uv;
// The vertex colour, times _Color where the part is tinted, and always times its alpha.
VARYING vec4 v_color;

// Two bands of light, the darker one cool. What faces up is a little brighter, so that tops stand out from sides.
vec3 Shade(vec3 color, vec3 normal) {
    float lit = clamp((dot(normal, kSun) - 0.14) * 30.0, 0.0, 1.0);
    vec3 shadow = mix(vec3(0.76, 0.73, 0.88), color, 0.22);  // Some of its own colour keeps it from turning muddy.
    return color * mix(shadow, vec3(1.0), lit) * (0.92 + 0.08 * normal.y);
}

// 1 inside the highlight, which shrinks as the shininess goes from 0 to 1.
float Highlight(vec3 normal, float shininess) {
    float edge = mix(0.95, 0.995, clamp(shininess, 0.0, 1.0));
    return clamp((dot(normal, normalize(kSun - u_viewDirection)) - edge) * 300.0, 0.0, 1.0);
}

#ifdef VERTEX

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
// xyz: the outline's push. w: the tint.
layout(location = 4) in vec4 a_style;

// Fills the varyings, and moves the vertex by so much in the world.
void Standard(vec3 offset) {
    v_world = (u_model * vec4(a_position, 1.0)).xyz + offset;
    v_normal = normalize(u_normalMatrix * a_normal);
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color * vec4(mix(vec3(1.0), _Color.rgb, a_style.w), _Color.a);
    gl_Position = u_viewProjection * vec4(v_world, 1.0);
}

void Standard() { Standard(vec3(0.0)); }

// Standard, for the hull that draws an outline.
void Hull(float width) {
    vec3 push = normalize(u_normalMatrix * a_style.xyz) * length(a_style.xyz) * u_outlineScale * width;
    Standard(push);

    // What is pushed down would sink into the floor, so its depth is taken from further up the line of sight.
    float steepness = max(-u_viewDirection.y, 0.0);
    float lift = 1.6 * max(-push.y, 0.0) * steepness / max(steepness * steepness, 0.2);
    vec4 lifted = u_viewProjection * vec4(v_world - u_viewDirection * lift, 1.0);
    if (lifted.w > 0.0) gl_Position.z = lifted.z / lifted.w * gl_Position.w;
}

#else

out vec4 o_color;

#endif
