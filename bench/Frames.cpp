// A whole frame of the town, against the least that SDL needs to fill the same triangles.
#include "Canvas.h"
#include "Town.h"

#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int frames = 120, atlasSize = 2048;

// Indices count from the start of `vertices`, so several recorded calls form one mesh.
struct Triangles {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// While this is set, __wrap_SDL_RenderGeometry copies its input here; while it is null, the call
// is only passed on.
Triangles* recording = nullptr;

// The town is gone when this returns and only its triangles stay. The recorder points at a local,
// so it must be cleared before the return.
Triangles frameOfTown(Canvas& canvas)
{
    const Town town;
    Triangles drawn;
    recording = &drawn;
    canvas.drawGame();
    recording = nullptr;
    return drawn;
}

void town(benchmark::State& state)
{
    Canvas canvas;
    Town town;
    canvas.drawGame(); // loads the textures
    int drawCalls = 0;
    for (auto _ : state) {
        town.step();
        canvas.drawGame();
        // Keeps the worst frame's draw calls, while the counters below describe the last frame.
        drawCalls = std::max(drawCalls, Renderer::get().stats().drawCalls);
    }
    state.counters["drawCalls"] = drawCalls;
    state.counters["quads"] = Renderer::get().stats().triangles / 2;
    state.counters["textureMB"] = double(Renderer::get().stats().textureBytes >> 20);
}

void bareQuads(benchmark::State& state)
{
    Canvas canvas;
    const Triangles quads = frameOfTown(canvas);
    SDL_Texture* texture =
        SDL_CreateTexture(canvas.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlasSize, atlasSize);
    const std::vector<uint32_t> pixels(size_t(atlasSize) * atlasSize, 0xC0808080);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), atlasSize * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const auto draw = [&] {
        SDL_RenderClear(canvas.renderer());
        SDL_RenderGeometry(canvas.renderer(), texture, quads.vertices.data(), int(quads.vertices.size()),
                           quads.indices.data(), int(quads.indices.size()));
        canvas.finishFrame();
    };
    // One untimed draw, so that the cost of first using the texture stays out of the timings.
    draw();
    for (auto _ : state)
        draw();
    // Two triangles of three indices make a quad: 600 indices are 100 quads.
    state.counters["quads"] = double(quads.indices.size() / 6);
}

// The whole process's time, since a software driver draws on threads of its own.
BENCHMARK(town)->Name("Frame/Town")->Iterations(frames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(bareQuads)
    ->Name("Frame/BareQuads")
    ->Iterations(frames)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// The linker's --wrap option sends calls of SDL_RenderGeometry to the __wrap_ function and gives
// SDL's own the __real_ name.
extern "C" decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;

extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                                         int vertexCount, const int* indices, int indexCount)
{
    if (recording) {
        // Indices go in before the vertices, so that the vertex count is still this call's offset:
        // after a first call with 4 vertices, index 0 of the second becomes 4.
        for (const int index : std::span(indices, size_t(indexCount)))
            recording->indices.push_back(int(recording->vertices.size()) + index);
        recording->vertices.insert(recording->vertices.end(), vertices, vertices + vertexCount);
    }
    return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}
