#pragma once
// What the C++ side and the shaders in data/shader agree on: the names of
// the toon, depth and backdrop programs' uniforms and vertex inputs, and the
// texture units their samplers read. A rename in a shader is a rename here.
// Plain names and numbers, no GL, so that the game, the benchmarks and the
// tools all read the contract from this one file.

namespace toonShader {

// Vertex inputs (every program that draws models).
constexpr const char* vertexInput = "vertex";
constexpr const char* normalInput = "normal";
constexpr const char* texCoordInput = "texture";

// Matrices: the model's, the camera's (or the light's, in the depth pass),
// and the one that carries a world point into the shadow map.
constexpr const char* modelMatrix = "model";
constexpr const char* viewMatrix = "view";
constexpr const char* perspectiveMatrix = "perspective";
constexpr const char* shadowTextureMatrix = "tex_mat";

// Samplers.
constexpr const char* colorTexture = "colorTexture";
constexpr const char* shadowMap = "shadow_map";

// The light.
constexpr const char* lightPosition = "light_position";
constexpr const char* lightColor = "light_color";
constexpr const char* ambientColor = "ambient_color";
constexpr const char* specularColor = "specular_color";

// The shadow map is sampled from unit 7 so that it never meets the colour
// textures, which every draw binds on unit 0.
constexpr int shadowTextureUnit = 7;

}  // namespace toonShader
