#version 130
// Overlay panels: a flat colour, or a texture shown as it is (textured is
// 1), opaque either way so that a see-through tile's swatch shows its
// colour rather than the panel behind it.
uniform sampler2D image;
uniform vec4 color;
uniform float textured;

in vec2 texCoord;

out vec4 fragColor;

void main() {
    vec4 texel = vec4(texture(image, texCoord).rgb, 1.0);
    fragColor = mix(color, texel, textured);
}
