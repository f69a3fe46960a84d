#version 130
// Shadow pass: positions only, seen from the light.
uniform mat4 model;
uniform mat4 view;
uniform mat4 perspective;
in vec4 vertex;

void main() {
    gl_Position = perspective * view * model * vertex;
}
