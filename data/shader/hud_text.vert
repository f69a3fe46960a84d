#version 130
// HUD text: quads given in window pixels (origin top-left, y down), with
// their texture coordinates in the font atlas.
uniform vec2 windowSize;
in vec2 position;
in vec2 atlasCoord;

out vec2 texCoord;

void main() {
    vec2 clip = position / windowSize * 2.0 - 1.0;
    gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
    texCoord = atlasCoord;
}
