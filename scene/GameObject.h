#pragma once
// What every scene object offers the frame loop: it advances by dt seconds
// in the update phase and draws itself in the render phase with the program
// the caller has made current. Owners delete scene objects through this
// interface.

class GameObject {
public:
    virtual ~GameObject() = default;
    virtual void render() = 0;
    virtual void update(double dt) = 0;
};
