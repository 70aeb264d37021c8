// Draws the world through the main camera, then the UI. Nothing touches the GPU until a picture is wanted.
#pragma once

#include "engine/render/Pixels.h"
#include "engine/scene/Engine.h"

class Batch;
struct SDL_Renderer;

class Renderer : public System {
public:
    struct Stats {
        int drawables = 0, drawCalls = 0, triangles = 0;
        size_t textureBytes = 0;
    };

    Renderer();
    ~Renderer() override;
    static Renderer& get() { return Engine::system<Renderer>(); }

    // The window's renderer. Attach null before destroying it; attach it again after the device was reset.
    void attach(SDL_Renderer* renderer);
    void step(Phase phase) override;
    // Draws a frame of the Screen's size; the window presents it.
    void draw();
    // The same frame as a picture. With nothing attached it uses a hidden device of its own.
    Pixels capture();

    const Stats& stats() const { return m_stats; } // of the last frame

private:
    class HiddenDevice;

    std::unique_ptr<HiddenDevice> m_hidden;
    std::unique_ptr<Batch> m_batch;
    Stats m_stats;
};
