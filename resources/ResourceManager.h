#pragma once
// The process-wide cache of shader programs, textures and levels by name.
// Every caller asking for the same name gets the same object; a failed load
// is cached like a good one and never retried. Nothing is ever deleted: the
// GL objects end with the context, and the levels belong to the level list.
// Programs and textures need a current context with GLEW initialised.

#include <GL/glew.h>

#include <map>
#include <set>
#include <string>

class Level;

class ResourceManager {
public:
    static ResourceManager& instance();

    // Program built from "shader/<name>.vert" and "shader/<name>.frag".
    GLuint program(const std::string& name);
    // Texture read from the TGA file at path, left bound to GL_TEXTURE_2D.
    GLuint texture(const std::string& path);
    // Whether a texture this cache made has texels that are not fully
    // opaque: only draws with such a texture need blending.
    bool isSeeThrough(GLuint texture) const;
    // Level read from the level file at path, the key exactly as given.
    // Against the flow (resources/ knowing board/) because the design keeps
    // the levels in this cache with the programs and textures.
    Level* level(const std::string& path);

    std::map<std::string, GLuint> programCache;
    std::map<std::string, GLuint> textureCache;
    std::set<GLuint> seeThroughTextures;
    // Not owning: the level list destroys its levels.
    std::map<std::string, Level*> levelCache;

private:
    ResourceManager() = default;
    GLuint loadProgram(const std::string& name);
};
