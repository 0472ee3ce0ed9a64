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
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* MeshFragment = R"(
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uMainTexture;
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
    float key = clamp((dot(n, uToKey) + uKeyWrap) / (1.0 + uKeyWrap), 0.0, 1.0);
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

// A full-viewport triangle with a vertical gradient, lightly dithered against banding.
constexpr const char* BackgroundVertex = R"(
precision highp float;
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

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

const GlShaderSource& GlShaders::Mesh()
{
    static const GlShaderSource source{"mesh", MeshVertex, MeshFragment};
    return source;
}

const GlShaderSource& GlShaders::Background()
{
    static const GlShaderSource source{"background", BackgroundVertex, BackgroundFragment};
    return source;
}

const GlShaderSource& GlShaders::Ui()
{
    static const GlShaderSource source{"ui", UiVertex, UiFragment};
    return source;
}

std::vector<const GlShaderSource*> GlShaders::All()
{
    return {&Mesh(), &Background(), &Ui()};
}

} // namespace Engine::Gl
