#version 130
// Overlay panels: quads given in window pixels (origin top-left, y down),
// each with its colour and, for a textured swatch, texture coordinates.
uniform vec2 windowSize;
in vec2 position;
in vec2 panelCoord;

out vec2 texCoord;

void main() {
    vec2 clip = position / windowSize * 2.0 - 1.0;
    gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
    texCoord = panelCoord;
}
