#pragma once
// One loaded, animatable, drawable MD2 model with its texture, pose,
// animation state, model matrix and scale. Embedded by value in its owners,
// never copied; owners call release() when they are destroyed. Angles are in
// degrees, times in seconds. An empty model (constructed or released) has no
// tables, draws nothing, and loads, animates and releases safely.
//
// Everything but the texture and the draws is plain C++ (Md2Model.cpp, in the
// GL-free library); load, draw, drawDepth and setTexture talk to OpenGL
// (Md2ModelGl.cpp). Parsing is Md2File, blending Md2Pose, timing
// Md2Animation, the per-corner arrays Md2Corners, the dump Md2HeaderLog.

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "md2/Md2Corners.h"
#include "md2/Md2File.h"
#include "md2/Md2Format.h"

class Md2SharedFile;

// OpenGL's own name type, declared here so that this header stays free of
// GL headers (an identical typedef may be repeated).
typedef unsigned int GLuint;

// Whether a load writes the header dump next to the model file.
enum class Md2HeaderDump { write, skip };

class Md2Model {
public:
    Md2Model() = default;
    Md2Model(const Md2Model&) = delete;
    Md2Model& operator=(const Md2Model&) = delete;

    // 0 on success, 1 when the file cannot be read or is not a sound MD2 file
    // (checkMd2File). Shares the file's tables with every other model loaded
    // from the same path (loadSharedModelData); on failure nothing of the
    // model changes. Needs the GL context (the texture).
    std::int32_t load(const char* modelPath, const char* texturePath, glm::vec3 axis, float angle,
                      glm::vec3 translation, float modelScale);
    // The file part of load, on a copy of the model's own: read, check, copy
    // the tables, allocate and decode the pose, and the dump unless skipped.
    // Same result as load; on failure the header, tables and pose stay as
    // they were, but a file that could be opened has replaced fileData.
    // Touches neither texture, matrix nor scale.
    std::int32_t loadModelData(const char* modelPath, Md2HeaderDump dump);
    // The same, but the file is read and its tables copied only once a run
    // (Md2SharedFile): fileData and the tables then point into that shared
    // copy, which nothing writes to, and the model owns only its pose. On
    // failure nothing of the model changes. What load() does.
    std::int32_t loadSharedModelData(const char* modelPath, Md2HeaderDump dump);
    // Frees every buffer; header back to all zeros. Texture, matrix and
    // animation state are kept.
    void release();
    // Frame frameIndex unblended into the pose; nothing when out of range or
    // without a pose.
    void decodeFrame(int frameIndex);

    // Advances the animation by dt seconds (Md2Animation) and blends the pose.
    void animate(double dt);
    // Pose = frame `frame` blended towards `nextFrame` by fraction; nothing
    // when either is out of range or there is no pose.
    void interpolate(float fraction, int nextFrame, int frame);
    // program must be current: "toon_shader" for draw, "first_pass" for
    // drawDepth. Vertex inputs the program lacks are skipped.
    void draw(GLuint program);
    void drawDepth(GLuint program);

    void setModelMatrix(glm::mat4 m);
    void rotate(float angle, glm::vec3 axis);
    // modelMatrix × translate(pivot) × rotate(angle, axis) × translate(-pivot);
    // pivot is a point in the model's own frame.
    void rotateAround(glm::vec3 pivot, float angle, glm::vec3 axis);
    void setTexture(const char* path);
    // The distinct corners of the triangles and their order, found at load
    // (the shared file's for a shared load); empty before a load.
    const Md2CornerIndex& corners() const;
    // The pose's distinct corners at the model's scale, laid out as
    // Md2Corners.h says for corners().distinct.size() corners, into block.
    void buildCorners(float* block) const;

    // Fields in the record's order; see Md2Format.h for the table types.
    // Tables are calloc'd, or the shared file's; the counts in header give
    // their lengths.
    std::uint8_t* fileData = nullptr;
    std::size_t fileSize = 0;
    Md2Header header{};
    Md2TexCoord* texCoords = nullptr;
    Md2Triangle* triangles = nullptr;
    Md2Frame* frames = nullptr;
    Md2Vertex* vertices = nullptr;  // the pose: header.numVertices entries, or none
    GLuint texture = 0;
    std::int32_t currentFrame = 0;
    double frameTime = 0.0;
    glm::mat4 modelMatrix{1.0f};
    float scale = 1.0f;

private:
    bool readFile(const char* modelPath);
    // Frees fileData unless it is the shared file's.
    void dropFileData();
    void clear();
    // The rest of a load once the file is accepted and the old tables
    // cleared: the new header, tables and corner index, the pose at the
    // first frame, and the dump unless skipped.
    void takeTables(const Md2Header& fileHeader, const Md2Tables& tables, std::shared_ptr<const Md2CornerIndex> index,
                    const char* modelPath, Md2HeaderDump dump);
    bool processData(const Md2Header& fileHeader, Md2Tables& tables) const;
    void allocateVertices();
    void writeHeaderLog(const char* modelPath) const;
    // R × T: a vertex p goes to R × (p + translation).
    void placeAfterLoad(glm::vec3 axis, float angle, glm::vec3 translation, float modelScale);

    // The file the tables (and fileData, unless a later read replaced it)
    // point into; none when the model owns its tables.
    std::shared_ptr<Md2SharedFile> sharedFile;
    // Within sharedFile when there is one.
    std::shared_ptr<const Md2CornerIndex> cornerIndex;
};
