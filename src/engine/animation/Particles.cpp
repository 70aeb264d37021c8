/*
 * Simulates and draws a set of short-lived sprites. begin() resets the clock and turns emission
 * on; each onUpdate() then runs simulate(), which emits, moves, ages and removes particles, and
 * measure(), which refits the bounds to them. draw() only reads the stored state and works out
 * place, turn, size and opacity from it. Updating goes on after emission has ended, until the last
 * particle is gone.
 */
#include "engine/animation/Particles.h"

#include "engine/render/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIRoot.h"

namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr float swaysPerSecond = 0.4f;
constexpr float prewarmStep = 0.05f;
constexpr size_t mostParticles = 2000;
constexpr Rect plainSquare{Vec2(-5), Vec2(5)}; // art pixels, for an emitter without sprites

// Gives each emitter a different sequence of draws, the same in every run.
class ParticleSeeds : public System {
public:
    std::mt19937 next;
};

Rect pictureOf(const SpriteRef& sprite)
{
    return sprite ? sprite.bounds() : plainSquare;
}

} // namespace

void Particles::declare(Fields& fields)
{
    Drawable::declare(fields);
    fields.add("sprites", m_sprites);
    fields.add("colors", m_colors);
    fields.add("rate", m_rate);
    fields.add("burst", m_burst);
    fields.add("duration", m_duration);
    fields.add("area", m_area);
    fields.add("life", m_life);
    fields.add("speed", m_speed);
    fields.add("angle", m_angle);
    fields.add("gravity", m_gravity);
    fields.add("drag", m_drag);
    fields.add("sway", m_sway);
    fields.add("zoom", m_zoom);
    fields.add("grow", m_grow);
    fields.add("spin", m_spin);
    fields.add("align", m_aligned);
    fields.add("flutter", m_flutter);
    fields.add("fade", m_fade);
    fields.add("auto", m_playsOnShow);
    fields.add("prewarm", m_prewarm);
    fields.add("trail", m_trail);
}

void Particles::onCreated()
{
    m_chance.seed(Engine::system<ParticleSeeds>().next());
}

void Particles::onEnabled()
{
    Drawable::onEnabled();
    if (m_playsOnShow)
        begin();
}

void Particles::onDisabled()
{
    Drawable::onDisabled();
    m_emitting = false;
    m_live.clear();
}

void Particles::play()
{
    for (Particles* emitter : node().findAll<Particles>(Node::Search::All))
        emitter->begin();
}

void Particles::stop()
{
    for (Particles* emitter : node().findAll<Particles>(Node::Search::All))
        emitter->m_emitting = false;
}

void Particles::clear()
{
    for (Particles* emitter : node().findAll<Particles>(Node::Search::All))
        emitter->m_live.clear();
}

void Particles::begin()
{
    if (m_emitting)
        return;
    // An empty reference stands in for the missing sprite, so that below() does not divide by zero
    // and draw() has an element to index.
    if (m_sprites.empty())
        m_sprites.emplace_back();
    m_artUnit = node().findInParents<UIRoot>() ? 1 : 1 / SpriteRef::pixelsPerUnit;
    m_emitting = true;
    m_elapsed = m_owed = 0;
    // Plays the longest life in advance so that the first frame shows a settled flow: a life of up
    // to 2 seconds takes 40 steps of 0.05. This time counts towards the duration too.
    const int warmingSteps = m_prewarm && m_live.empty() ? int(m_life.y / prewarmStep) : 0;
    for (int i = 0; i < warmingSteps; ++i)
        simulate(prewarmStep);
    measure();
}

void Particles::onUpdate()
{
    if (!m_emitting && m_live.empty())
        return;
    simulate(Time::delta);
    measure();
}

void Particles::simulate(float seconds)
{
    if (m_emitting) {
        // Fractions of a particle carry over: at a rate of 30 and 60 steps a second, each step
        // adds 0.5 and every second one emits. The burst joins while no time has elapsed since
        // begin().
        m_owed += m_rate * seconds + (m_elapsed == 0 ? float(m_burst) : 0);
        emit(int(m_owed));
        m_owed = glm::fract(m_owed);
        m_elapsed += seconds;
        // Without a rate, emission ends with the first step, so a burst can be played again while
        // its particles still fly. A duration of 0 sets no end.
        m_emitting = m_rate > 0 && (m_duration == 0 || m_elapsed < m_duration);
    }
    // Exponential, so the drag over a second does not depend on how many steps it is cut into.
    const float keptSpeed = std::exp(-m_drag * seconds);
    for (Particle& particle : m_live) {
        particle.velocity = (particle.velocity + m_gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // What remains has an age below its life, so the later divisions by life never meet a zero,
    // even if one was drawn.
    std::erase_if(m_live, [](const Particle& particle) { return particle.age >= particle.life; });
}

float Particles::between(Vec2 range)
{
    return glm::mix(range.x, range.y, float(m_chance()) / float(std::minstd_rand::max()));
}

void Particles::emit(int count)
{
    for (int i = 0; i < count && m_live.size() < mostParticles; ++i) {
        const float heading = toRadians(between(m_angle));
        m_live.push_back({
            .position = m_area * Vec2{between({-0.5f, 0.5f}), between({-0.5f, 0.5f})},
            .velocity = between(m_speed) * Vec2(std::cos(heading), std::sin(heading)),
            .birthplace = node().position(),
            .age = 0,
            .life = between(m_life),
            .zoom = between(m_zoom),
            .rotation = m_spin == Vec2(0) ? 0 : between({0, 360}),
            .spin = between(m_spin),
            .phase = between({0, fullTurn}),
            .sprite = below(m_sprites.size()),
            .color = m_colors.empty() ? Color() : m_colors[below(m_colors.size())],
        });
    }
}

Vec2 Particles::placeOf(const Particle& particle, const Affine& toLocal) const
{
    // With a trail, the birthplace is mapped back through the node's present transform, so the
    // particle stays behind when the emitter moves. Otherwise it moves along with the node.
    const Vec2 origin = m_trail ? toLocal.point(particle.birthplace) : Vec2(0);
    const float sway = m_sway == 0 ? 0 : m_sway * std::sin(particle.phase + particle.age * swaysPerSecond * fullTurn);
    return origin + particle.position + Vec2(sway, 0);
}

float Particles::opacityOf(const Particle& particle) const
{
    // With the default fade of 0.1 and 0.3, a particle has opacity 0.5 at 5% of its life and again
    // at 85%.
    const float lived = particle.age / particle.life;
    const float rising = m_fade.x > 0 ? lived / m_fade.x : 1;
    const float falling = m_fade.y > 0 ? (1 - lived) / m_fade.y : 1;
    return clamp01(std::min(rising, falling));
}

void Particles::measure()
{
    float reach = 0;
    // Takes the distance from the origin to the farthest corner, so that the bounds hold at any
    // rotation. The plain square gives about 7.07.
    for (const SpriteRef& sprite : m_sprites)
        reach = std::max(reach, glm::length(glm::max(-pictureOf(sprite).min, pictureOf(sprite).max)));
    reach *= m_artUnit * std::max(m_zoom.x, m_zoom.y) * std::max(m_grow, 1.0f);

    const Affine toLocal = node().world().inverse();
    m_bounds = {};
    for (const Particle& particle : m_live) {
        const Vec2 place = placeOf(particle, toLocal);
        m_bounds = {glm::min(m_bounds.min, place - reach), glm::max(m_bounds.max, place + reach)};
    }
    boundsChanged();
}

void Particles::draw(Painter& painter)
{
    const Affine toLocal = node().world().inverse();
    for (const Particle& particle : m_live) {
        Vec2 scale(m_artUnit * particle.zoom * glm::mix(1.0f, m_grow, particle.age / particle.life));
        // A flutter of 1 goes through half a circle each second, which takes the height from full
        // through zero to mirrored, as if the sprite flipped over.
        if (m_flutter != 0)
            scale.y *= std::cos(particle.phase + particle.age * m_flutter * fullTurn / 2);
        // Points the sprite's y axis along its flight: a velocity of (0, 1) gives 0 degrees and
        // (1, 0) gives -90.
        const float rotation =
            m_aligned ? toDegrees(std::atan2(-particle.velocity.x, particle.velocity.y)) : particle.rotation;
        const SpriteRef& sprite = m_sprites[particle.sprite];
        painter.sprite(sprite, Affine::from(placeOf(particle, toLocal), rotation, scale), pictureOf(sprite),
                       particle.color * Color::white(opacityOf(particle)));
    }
}
