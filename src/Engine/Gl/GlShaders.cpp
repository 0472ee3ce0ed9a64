/*
 * Holds the GLSL text of four programs and hands each out as a named pair of vertex and fragment
 * source. The texts have no #version line, so one of the headers in GlShaders has to be put in
 * front of them before compiling. Within a pair, the `out` names of the vertex stage must match
 * the `in` names of the fragment stage, and uniform names are the interface to the code that sets
 * them. Attribute locations are fixed in the text: the mesh and shadow programs both read the
 * position at location 0, so one vertex layout can serve both.
 */
#include "Engine/Gl/GlShaders.h"

namespace Engine::Gl
{
namespace
{
// Lit and unlit surfaces. Lighting is a soft stylised model: wrapped key light, fill light,
// hemispheric ambient, a gentle key highlight and a rim that lifts silhouettes.
constexpr const char* MeshVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uWorldToShadow;
uniform float uShadowNormalOffset;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vShadowCoord;
void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv;
    // Looked up a little off the surface, along its normal, so it does not shadow itself.
    float len = length(vNormal);
    vec3 offset = len > 1e-6 ? vNormal / len * uShadowNormalOffset : vec3(0.0);
    vShadowCoord = (uWorldToShadow * vec4(world.xyz + offset, 1.0)).xyz;
    gl_Position = uViewProjection * world;
}
)";

// The key term wraps past the terminator: with uKeyWrap 0.5 a surface side-on to the light gets
// 0.5 / 1.5 = 0.33 and reaches black only at a dot product of -0.5. Shadow scales the key light
// and its highlight fully and the rim partly, but not ambient or fill, so shadowed areas keep some
// colour. Points outside the map count as lit; at strength 0.6, half the taps lit gives 1 - 0.6 *
// 0.5 = 0.7. The shoulder maps 1.0 to 0.75 + 0.25 * (1 - 1/e), about 0.91. Unlit surfaces return
// before all of this.
constexpr const char* MeshFragment = R"(
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vShadowCoord;
uniform sampler2D uMainTexture;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowSpread;
uniform int uReceiveShadows;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uCameraPosition;
uniform vec3 uToKey;
uniform vec3 uKeyColor;
uniform float uKeyWrap;
uniform vec3 uToFill;
uniform vec3 uFillColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform float uSpecularStrength;
uniform float uShininess;
uniform vec3 uRimColor;
uniform float uRimPower;
layout(location = 0) out vec4 fragColor;
// Percentage-closer filtering: twelve compared lookups on a disc, each itself a 2x2 bilinear
// comparison, give a soft edge about uShadowSpread wide. 1: lit, 0: in shadow.
const vec2 taps[12] = vec2[12](vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457),
                               vec2(-0.203, 0.621), vec2(0.962, -0.195), vec2(0.473, -0.480),
                               vec2(0.519, 0.767), vec2(0.185, -0.893), vec2(0.507, 0.064),
                               vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));
float KeyVisibility()
{
    if (uShadowStrength <= 0.0 || uReceiveShadows == 0)
        return 1.0;
    vec3 c = vShadowCoord;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0)
        return 1.0;
    float lit = 0.0;
    for (int i = 0; i < 12; ++i)
        lit += texture(uShadowMap, vec3(c.xy + taps[i] * uShadowSpread, c.z));
    return 1.0 - uShadowStrength * (1.0 - lit / 12.0);
}
void main()
{
    vec4 albedo = texture(uMainTexture, vUv) * uColor * vColor;
    if (uLit == 0)
    {
        fragColor = albedo;
        return;
    }
    float len = length(vNormal);
    vec3 n = len > 1e-6 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    if (!gl_FrontFacing)
        n = -n;
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    float key = clamp((dot(n, uToKey) + uKeyWrap) / (1.0 + uKeyWrap), 0.0, 1.0) * KeyVisibility();
    float fill = max(dot(n, uToFill), 0.0);
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 halfway = normalize(uToKey + toEye);
    float highlight = pow(max(dot(n, halfway), 0.0), uShininess) * uSpecularStrength * key;
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), uRimPower) * (0.6 + 0.4 * key) *
                (1.0 - 0.9 * max(n.y, 0.0));
    vec3 color = albedo.rgb * (ambient + uKeyColor * key + uFillColor * fill) + uKeyColor * highlight +
                 uRimColor * rim;
    // Soft shoulder: values below 0.75 stay, brighter ones approach 1 without clipping.
    vec3 over = max(color - 0.75, 0.0);
    color = min(color, 0.75) + 0.25 * (1.0 - exp(-over / 0.25));
    fragColor = vec4(color, albedo.a);
}
)";

// Depth of shadow casters seen from the key light.
constexpr const char* ShadowVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main()
{
    gl_Position = uLightViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Empty because the depth test hardware writes the fragment's depth by itself and the shadow
// framebuffer has no colour attachment; GL ES still needs a fragment stage to link the program.
constexpr const char* ShadowFragment = R"(
precision highp float;
void main()
{
}
)";

// A full-viewport triangle with a vertical gradient, lightly dithered against banding.
constexpr const char* BackgroundVertex = R"(
precision highp float;
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The gradient runs over the viewport's own height (y and w of uViewport), because gl_FragCoord
// counts from the framebuffer's corner; the height must not be zero. The dither term takes the
// values -0.375, -0.125, 0.125 and 0.375, which average to zero and stay under half an 8-bit step:
// cell (1, 1) gives 5 mod 4 = 1, so 0.25 - 0.375 = -0.125.
constexpr const char* BackgroundFragment = R"(
precision highp float;
uniform vec4 uViewport;
uniform vec4 uBottom;
uniform vec4 uTop;
layout(location = 0) out vec4 fragColor;
void main()
{
    float t = clamp((gl_FragCoord.y - uViewport.y) / uViewport.w, 0.0, 1.0);
    vec2 cell = floor(mod(gl_FragCoord.xy, 4.0));
    float bayer = mod(cell.x * 2.0 + cell.y * 3.0, 4.0) / 4.0 - 0.375;
    fragColor = vec4(mix(uBottom.rgb, uTop.rgb, t) + bayer / 255.0, 1.0);
}
)";

// Screen-pixel UI triangles: texture times vertex colour.
constexpr const char* UiVertex = R"(
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With a white texel bound, the product is simply the vertex colour, so plain and textured
// triangles can share this program.
constexpr const char* UiFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main()
{
    fragColor = texture(uTexture, vUv) * vColor;
}
)";
} // namespace

// The source is a function-local static, built on the first call and kept until exit, so
// references and pointers to it stay valid.
const GlShaderSource& GlShaders::Mesh()
{
    static const GlShaderSource source{"mesh", MeshVertex, MeshFragment};
    return source;
}

// Casters are drawn at their true positions; the offset that stops self-shadowing is applied on
// the receiving side, in the mesh vertex shader.
const GlShaderSource& GlShaders::Shadow()
{
    static const GlShaderSource source{"shadow", ShadowVertex, ShadowFragment};
    return source;
}

// Needs a draw of three vertices and no attributes: gl_VertexID 0, 1 and 2 become the clip corners
// (-1, -1), (3, -1) and (-1, 3), a triangle that covers the viewport, at the far plane.
const GlShaderSource& GlShaders::Background()
{
    static const GlShaderSource source{"background", BackgroundVertex, BackgroundFragment};
    return source;
}

// Positions have their origin at the bottom left with y up: x = 480 on a screen 1920 wide becomes
// 0.25 * 2 - 1 = -0.5.
const GlShaderSource& GlShaders::Ui()
{
    static const GlShaderSource source{"ui", UiVertex, UiFragment};
    return source;
}

// The list is written by hand, so a new program has to be added here too. Its pointers refer to
// the statics above and outlive the vector.
std::vector<const GlShaderSource*> GlShaders::All()
{
    return {&Mesh(), &Shadow(), &Background(), &Ui()};
}

} // namespace Engine::Gl
