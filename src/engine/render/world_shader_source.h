// The one shader of the world. BONES is the size of the pose; LIT, TEXTURED and SEE_THROUGH switch features on.
// As much as possible is worked out per vertex, because without a graphics card every pixel is paid for.
#pragma once

namespace brimbo {

// The vector stands left of `place`, whose columns are the matrix's rows, so each component is one
// row times the point. The length of `facing` is the scale along the normal; below a third it
// thins the outline too. `lighting.x` climbs from 0 to 1 while `sun` goes from about 0.124 to
// 0.196, which makes a narrow edge between shade and light. `tone` is premultiplied by alpha.
// `opening` leaves its division by depth to the pixel, since the quotient would not interpolate
// evenly.
inline constexpr const char* WORLD_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 traits;  // team, glow, gloss, outline
layout(location = 5) in vec4 sway;    // reach, phase
layout(location = 6) in float bone;

uniform vec4 pose[3 * BONES];  // the top three rows of each bone's matrix, into view space
uniform mat4 viewToClip;
uniform vec4 tint, flash;
uniform vec3 team, light, through;
uniform vec2 offset;
uniform float swing, inkWidth, cover, throughSize;

out vec4 tone;
#if LIT
out vec3 lighting;  // towards the light, glow, highlight
#endif
#if TEXTURED
out vec2 texel;
#endif
#if SEE_THROUGH
out vec4 opening;
#endif

void main() {
    int row = BONES > 1 ? 3 * int(bone) : 0;
    mat3x4 place = mat3x4(pose[row], pose[row + 1], pose[row + 2]);
    vec3 seen = vec4(position + sway.xyz * sin(swing + sway.w), 1.0) * place;
    vec3 facing = vec4(normal, 0.0) * place;
    float scale = length(facing);
    facing /= max(scale, 1e-6);
    // The line grows more slowly than the distance: bold on a portrait, still there across the pitch.
    seen += facing * traits.w * inkWidth * sqrt(max(seen.z, 0.0)) * min(3.0 * scale, 1.0);
    gl_Position = viewToClip * vec4(seen, 1.0);

    vec3 rgb = mix((color.rgb + traits.x * team) * tint.rgb, flash.rgb, flash.a);
    float alpha = color.a * tint.a;
#if LIT
    float sun = dot(facing, light);
    float glow = max(traits.y, flash.a);
    float highlight = dot(facing, normalize(light - normalize(seen)));
    rgb *= mix(0.92 + 0.1 * max(sun, 0.0), 1.0, glow);
    lighting = vec3(0.5 + 14.0 * (sun - 0.16), glow, (highlight - 0.955) * 60.0 * traits.z);
#endif
    tone = vec4(rgb, cover) * alpha;
#if TEXTURED
    texel = uv + offset;
#endif
#if SEE_THROUGH
    opening = vec4((seen.xy * through.z - through.xy * seen.z) / throughSize, seen.z, through.z - seen.z);
#endif
}
)";

// The glow is the lower limit of the light, so a glow of 1 takes no shade. The highlight moves the
// colour up to halfway to `pixel.a`, which is white when premultiplied. The opening only affects
// what is nearer than its point, and fades in over one unit: half a unit in front, a picture alpha
// of 0 leaves mix(1, 0, 0.5) = 0.5 of the pixel.
inline constexpr const char* WORLD_FRAGMENT_SHADER = R"(
const vec3 SHADE = vec3(0.8, 0.76, 0.91);

uniform sampler2D picture, throughPicture;
in vec4 tone;
#if LIT
in vec3 lighting;
#endif
#if TEXTURED
in vec2 texel;
#endif
#if SEE_THROUGH
in vec4 opening;
#endif
out vec4 pixel;

void main() {
    pixel = tone;
#if TEXTURED
    pixel *= texture(picture, texel);
#endif
#if LIT
    pixel.rgb *= mix(SHADE, vec3(1.0), clamp(lighting.x, lighting.y, 1.0));
    pixel.rgb += (pixel.a - pixel.rgb) * clamp(lighting.z, 0.0, 0.5);
#endif
#if SEE_THROUGH
    float stays = texture(throughPicture, opening.xy / opening.z + 0.5).a;
    pixel *= mix(1.0, stays, clamp(opening.w, 0.0, 1.0));
#endif
}
)";

}  // namespace brimbo
