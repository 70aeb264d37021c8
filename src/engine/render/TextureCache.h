// The textures of the pages in use. Each page is uploaded only in the tones and halvings that are drawn, and those
// unused for longest are dropped for room. Most share one large sheet, so that a frame needs few draw calls.
#pragma once

#include "engine/render/DrawState.h"
#include "engine/render/SheetSpace.h"
#include "engine/render/SpriteData.h"

#include <exception>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

class TextureCache {
public:
    struct Texture {
        std::shared_ptr<SDL_Texture> handle;
        Vec2 span{1}; // the page's texels that the handle stands for; an odd size is rounded up when halved
        std::shared_ptr<const glm::ivec2> place; // its corner on the sheet; null if it is a texture of its own
        glm::ivec2 size{0};                      // as uploaded
        bool fitsSheet = false;                  // of its own only because the sheet was full
        size_t bytes = 0, patchesApplied = 0;
        int64_t lastUsed = 0;

        glm::ivec2 corner() const { return place ? *place : glm::ivec2(0); }
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();

    // Colours are premultiplied wherever the device can blend that way: filtering then leaves no dark fringes.
    bool isPremultiplied() const { return m_premultiplied; }
    // A page read from a file is given its place at once, and its pixels by finishFrame: the first few are read on
    // other threads while the frame is still being drawn.
    const Texture& get(const std::shared_ptr<TexturePage>& page, Tone tone, int halvings);
    void finishFrame(); // before the frame's shapes are drawn
    void endFrame();
    size_t bytes() const;

private:
    struct Entry {
        std::weak_ptr<TexturePage> page;
        std::map<std::pair<Tone, int>, Texture> textures;
    };

    // A texture whose place is taken but whose pixels are still to be read.
    struct Unread {
        std::shared_ptr<TexturePage> page;
        Tone tone = Tone::Normal;
        int halvings = 0;
        Texture* texture = nullptr;
    };

    class Reader;

    void read(Unread unread);
    void fillRead(bool waitForAll);
    std::shared_ptr<SDL_Texture> create(glm::ivec2 size) const;
    std::shared_ptr<const glm::ivec2> placeOnSheet(glm::ivec2 size);
    Texture make(glm::ivec2 size, int halvings, bool mayShare);
    void fill(const Texture& texture, const Pixels& pixels);
    void applyPatches(const TexturePage& page, Tone tone, Texture& texture);
    void readAndFill(const std::vector<Unread>& unread, const std::vector<const TexturePage*>& pages,
                     std::vector<Pixels>& ready, std::vector<bool>& filled);
    Pixels prepared(const Pixels& source, Tone tone, int halvings) const;
    bool dropIdlest(bool onSheet);
    void returnToSheet();

    SDL_Renderer* m_renderer;
    bool m_premultiplied;
    std::shared_ptr<SDL_Texture> m_sheet; // null on a device that cannot make one so large
    SheetSpace m_space;
    std::map<const TexturePage*, Entry> m_entries;
    std::vector<Unread> m_unread; // left for finishFrame
    std::exception_ptr m_readFault;
    int64_t m_frame = 0;
    std::unique_ptr<Reader> m_reader; // last, so that its threads end first
};
