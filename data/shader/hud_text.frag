#version 130
// HUD text: the atlas holds each glyph's coverage in alpha. An outline quad
// takes the most coverage within one texel, which spreads the glyph by one
// pixel on screen (the quads map texels to pixels one to one); the glyph's
// own quad, drawn after it, puts the glyph itself over it.
uniform sampler2D atlas;

in vec2 texCoord;
flat in vec4 color;
flat in float outline;

out vec4 fragColor;

void main() {
    float coverage = texture(atlas, texCoord).a;
    if (outline > 0.5) {
        vec2 texel = 1.0 / vec2(textureSize(atlas, 0));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                coverage = max(coverage, texture(atlas, texCoord + vec2(dx, dy) * texel).a);
            }
        }
    }
    fragColor = vec4(color.rgb, color.a * coverage);
}
