#pragma once
// The viewpoint and the light. Holds the main pass's projection and view,
// the light's position, colours, projection and view (read by the shadow
// pass), turns the view while the player drags with the left mouse button,
// and glides the view after the token so that it keeps its place relative
// to the token's first cube; on request it glides the turned view back to
// the unturned one. A process-wide singleton; draws nothing itself:
// render() uploads its uniforms to the program the caller made current.
// Angles in degrees, times in seconds, distances in world units.

#include <GL/glew.h>

#include <optional>

#include <glm/glm.hpp>

#include "board/GridCell.h"
#include "scene/GameObject.h"

class Token;

class Camera : public GameObject {
public:
    static Camera* instance();
    ~Camera() override;

    void follow(Token* followed);
    void update(double dt) override;
    // Uploads the uniforms to "toon_shader", the program the caller made current.
    void render() override;
    // The same uniforms for another program drawn with the same view, made
    // current by the caller.
    void uploadUniforms(GLuint target) const;

    // The two halves of an update, apart so that a drag can be replayed
    // without a real mouse.
    void turnWithMouse(int mouseX, int mouseY, bool buttonDown);
    // Turns the view by degrees about the followed cell, within maxYaw
    // either way, as a drag does; touch and pads turn it so. Nothing while
    // the view turns back.
    void turnBy(int degrees);
    void glideAfterToken(double dt);
    // Turns the view back to yaw 0 over glideDuration, while the follow
    // glide goes on; the mouse does not turn the view meanwhile.
    void resetView();
    void glideBackFromTurn(double dt);

    // While set, the view glides after this cell instead of the token: the
    // editor's view centre, which the arrows move.
    std::optional<GridCell> focus;
    // Cleared while the left button does something else (the editor paints
    // with it); the pointer's motion is still followed.
    bool mouseTurns = true;

    int lastMouseX = 0;
    int lastMouseY = 0;
    int yaw = 0;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 lightView{1.0f};
    glm::mat4 lightProjection{1.0f};
    GLuint program = 0;
    glm::vec3 lightPosition{-10.0f, 40.0f, -10.0f};
    glm::vec4 lightColor{0.2f, 0.2f, 0.2f, 0.0f};
    glm::vec4 ambientColor{0.1f, 0.1f, 0.1f, 0.0f};
    glm::vec4 specularColor{0.5f, 0.5f, 0.5f, 0.0f};
    Token* token = nullptr;
    int followedX = 0;
    int followedZ = 0;
    bool gliding = false;
    double glideRemaining = 0.0;
    double glideDuration = 0.2;
    int glideDeltaX = 0;
    int glideDeltaZ = 0;
    double turnBackRemaining = 0.0;
    int turnBackDegrees = 0;

    static constexpr int maxYaw = 40;

private:
    Camera();
};
