// Emits small sprites that fly, spin and fade: rain, snow, spray, confetti. Its fields are in docs/engine-motion.md.
// Hiding it stops it and takes the live ones away.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/SpriteRef.h"

#include <random>

class Particles : public Drawable {
public:
    // These reach the emitters below this one too.
    void play();
    void stop();  // emits no more; the live ones fade out
    void clear(); // the live ones vanish

    bool isPlaying() const { return m_emitting; }
    int liveCount() const { return int(m_live.size()); }

    Rect localBounds() const override { return m_bounds; }
    void draw(Painter& painter) override;
    void declare(Fields& fields) override;

private:
    struct Particle {
        Vec2 position, velocity;
        Vec2 birthplace; // where in the world the emitter was
        float age, life;
        float zoom, rotation, spin;
        float phase; // of its sway and flutter, in radians
        size_t sprite;
        Color color;
    };

    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;

    void begin();
    void simulate(float seconds);
    void emit(int count);
    void measure();
    Vec2 placeOf(const Particle& particle, const Affine& toLocal) const;
    float opacityOf(const Particle& particle) const;
    float between(Vec2 range);
    size_t below(size_t count) { return m_chance() % count; }

    std::vector<SpriteRef> m_sprites;
    std::vector<Color> m_colors;
    float m_rate = 0, m_duration = 0;
    int m_burst = 0;
    Vec2 m_area{0}, m_gravity{0}, m_fade{0.1f, 0.3f};
    Vec2 m_life{1}, m_speed{0}, m_angle{0, 360}, m_zoom{1}, m_spin{0}; // ranges
    float m_drag = 0, m_sway = 0, m_grow = 1, m_flutter = 0;
    bool m_aligned = false, m_playsOnShow = false, m_prewarm = false, m_trail = false;

    std::vector<Particle> m_live;
    std::minstd_rand m_chance; // its own, so that a change of scenery never changes the game's draws
    Rect m_bounds;
    float m_artUnit = 1; // the size of an art pixel in the node's space
    float m_elapsed = 0, m_owed = 0;
    bool m_emitting = false;
};
