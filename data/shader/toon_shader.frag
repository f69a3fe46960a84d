#version 130
// Main pass: hard light bands over the ambient colour, a hard highlight,
// the colour texture, and the shadow map's verdict on direct light.
uniform sampler2D colorTexture;
uniform sampler2D shadow_map;
uniform vec4 light_color;
uniform vec4 ambient_color;
uniform vec4 specular_color;

in vec3 worldNormal;
in vec3 toLight;
in vec3 toEye;
in vec2 texCoord;
in vec4 shadowCoord;

out vec4 fragColor;

// The light's projection: 90 degrees, near 0.1, far 1000. Depths are
// compared as distances along the light's view, where a bias in world
// units means the same everywhere; stored depths crowd near 1 otherwise.
const float lightNear = 0.1;
const float lightFar = 1000.0;
const float shadowBias = 0.15;
// The board's corner of the world lies well within this distance of the
// light. Beyond it is the painted backdrop of the world sphere, which is
// shown fully lit: its own lighting is in its picture.
const float backdropDistance = 150.0;
// The highlight shows where the normal lies within about 3 degrees of the
// halfway vector: pow(cos 3.1 degrees, 150) = 0.8.
const float highlightSharpness = 150.0;
const float highlightStrength = 0.6;
// The highlight is the light's mirror image. On a flat face the halfway
// vector turns only as fast as the view across the face, so the image is a
// disc as wide as the face's distance times those 3 degrees: about a tile on
// the board, where it reads as an object of its own. On a bent surface the
// normal sweeps past the halfway vector and the image shrinks to a glint,
// smaller the sharper the bend. So only surfaces bending at least this much
// (radians of normal per world unit: a radius of 10 units or less) shine;
// flat faces, whose normal is the same at every corner, never do.
const float highlightLeastBend = 0.1;
// How much of the direct light reaches a shadowed surface.
const float shadowedLight = 0.3;
// The scene's light and ambient colours are dim (0.2 and 0.1); these gains
// spread them over the displayable range.
const float lightGain = 4.0;
const float ambientGain = 2.0;

float lightDistance(float depth) {
    float ndc = depth * 2.0 - 1.0;
    return 2.0 * lightNear * lightFar / (lightFar + lightNear - ndc * (lightFar - lightNear));
}

float directLight() {
    if (shadowCoord.w <= 0.0) return 1.0;
    vec3 inMap = shadowCoord.xyz / shadowCoord.w;
    // Outside the light's view nothing was drawn into the map.
    if (any(lessThan(inMap, vec3(0.0))) || any(greaterThan(inMap, vec3(1.0)))) return 1.0;
    float occluder = lightDistance(texture(shadow_map, inMap.xy).r);
    return lightDistance(inMap.z) - shadowBias > occluder ? shadowedLight : 1.0;
}

// Radians the normal turns per world unit across this pixel. toLight moves
// exactly as the surface point does, the light being fixed.
float bend() {
    float alongX = length(dFdx(worldNormal)) / max(length(dFdx(toLight)), 1e-6);
    float alongY = length(dFdy(worldNormal)) / max(length(dFdy(toLight)), 1e-6);
    return max(alongX, alongY);
}

void main() {
    // Screen derivatives need uniform control flow: taken before any branch.
    bool shines = bend() >= highlightLeastBend;
    vec3 n = normalize(worldNormal);
    vec3 l = normalize(toLight);
    vec3 e = normalize(toEye);
    if (!gl_FrontFacing) n = -n;

    float diffuse = max(dot(n, l), 0.0);
    float band = diffuse > 0.8 ? 1.0 : diffuse > 0.5 ? 0.75 : diffuse > 0.2 ? 0.5 : 0.3;
    bool mirrorsLight = pow(max(dot(n, normalize(l + e)), 0.0), highlightSharpness) > 0.8;
    float highlight = shines && mirrorsLight ? highlightStrength : 0.0;
    float lit = directLight();
    if (length(toLight) > backdropDistance) {
        band = 1.0;
        highlight = 0.0;
        lit = 1.0;
    }

    vec4 base = texture(colorTexture, texCoord);
    vec3 light = ambient_color.rgb * ambientGain + light_color.rgb * lightGain * band * lit;
    vec3 color = base.rgb * light + specular_color.rgb * highlight * (lit < 1.0 ? 0.0 : 1.0);
    fragColor = vec4(color, base.a);
}
