#version 130
// HUD text: quads given in window pixels (origin top-left, y down), with
// their texture coordinates in the font atlas, and each quad's colour and
// pass: its outline first, then its glyph, all in one draw.
uniform vec2 windowSize;
in vec2 position;
in vec2 atlasCoord;
in vec4 quadColor;
in float quadOutline;

out vec2 texCoord;
flat out vec4 color;
flat out float outline;

void main() {
    vec2 clip = position / windowSize * 2.0 - 1.0;
    gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
    texCoord = atlasCoord;
    color = quadColor;
    outline = quadOutline;
}
