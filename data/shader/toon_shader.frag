#version 130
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

void main() {
    vec3 n = normalize(worldNormal);
    vec3 l = normalize(toLight);
    float diffuse = max(dot(n, l), 0.0);
    float band = diffuse > 0.66 ? 1.0 : diffuse > 0.33 ? 0.66 : 0.33;

    vec3 shadow = shadowCoord.xyz / shadowCoord.w;
    float lit = texture(shadow_map, shadow.xy).r + 0.005 < shadow.z ? 0.5 : 1.0;

    vec4 base = texture(colorTexture, texCoord);
    vec3 h = normalize(l + normalize(toEye));
    float highlight = pow(max(dot(n, h), 0.0), 32.0) > 0.5 ? 1.0 : 0.0;
    vec3 color = base.rgb * (ambient_color.rgb + light_color.rgb * band * 4.0) * lit
               + specular_color.rgb * highlight * lit;
    fragColor = vec4(color, base.a);
}
