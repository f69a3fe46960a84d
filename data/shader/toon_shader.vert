#version 130
// Main pass: world-space lighting vectors for the toon bands, and the
// position in the shadow map for the shadow test.
uniform mat4 model;
uniform mat4 view;
uniform mat4 perspective;
uniform mat4 tex_mat;
uniform vec3 light_position;

in vec4 vertex;
in vec3 normal;
in vec2 texture;

out vec3 worldNormal;
out vec3 toLight;
out vec3 toEye;
out vec2 texCoord;
out vec4 shadowCoord;

void main() {
    vec4 worldPosition = model * vertex;
    // The draw negates the positions' y but not the normals': the models
    // store each normal as the y-negated surface faces (see ModelPlacement),
    // so only the model's turn applies. Mirroring it again would light the
    // cubes' tops as if they faced down, like their sides.
    worldNormal = mat3(model) * normal;
    toLight = light_position - worldPosition.xyz;
    // The eye sits at the origin of view space. GLSL 1.30 has no inverse();
    // the view is a rotation and a translation, whose inverse takes the
    // origin to -transpose(R) t.
    vec4 viewPosition = view * worldPosition;
    toEye = -transpose(mat3(view)) * view[3].xyz - worldPosition.xyz;
    texCoord = texture;
    shadowCoord = tex_mat * worldPosition;
    gl_Position = perspective * viewPosition;
}
