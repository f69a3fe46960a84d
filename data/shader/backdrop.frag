#version 130
// The world sphere: what the main pass's toon shader gives a fragment beyond
// its backdrop distance, the colour texture under the full light, without
// the work of the bands, the highlight and the shadow map that such a
// fragment never uses. The gains are the toon shader's and must stay equal
// to them, so that the backdrop looks the same drawn by either program.
uniform sampler2D colorTexture;
uniform vec4 light_color;
uniform vec4 ambient_color;

in vec2 texCoord;

out vec4 fragColor;

const float lightGain = 4.0;
const float ambientGain = 2.0;

void main() {
    vec4 base = texture(colorTexture, texCoord);
    vec3 light = ambient_color.rgb * ambientGain + light_color.rgb * lightGain;
    fragColor = vec4(base.rgb * light, base.a);
}
