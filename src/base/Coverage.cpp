/*
 * Measures how far a blurred set of grid cells covers each sample of a window, and draws outlines
 * from that. The constructor stores coverage less the level, so that a positive depth means
 * inside. unite() and cut() combine two such fields sample by sample. patch() clips one square
 * between four samples to its covered part, and outlines() links the crossings of all squares into
 * loops and thins out their points.
 */
#include "base/Coverage.h"

#include <cmath>
#include <numeric>

namespace {

// A straight edge between cells is covered by exactly one half. This keeps such samples clear of the level.
constexpr float Bias = 0.001f;

// For each position of a sample within its cell, the share of a bell curve that falls on each cell nearby.
std::vector<std::vector<float>> bellWeights(float blur, int reach, int samplesPerCell)
{
    const auto below = [&](float distance) { return std::erf(distance / (blur * std::numbers::sqrt2_v<float>)); };
    std::vector<std::vector<float>> phases(samplesPerCell);
    for (int phase = 0; phase < samplesPerCell; ++phase) {
        const float centre = float(phase) / samplesPerCell;
        // The curve is cut off at `reach` cells, so each share is divided by what lies within. The
        // weights of a phase then add up to 1, and fully covered surroundings give 1.
        const float total = below(reach + 1 - centre) - below(-reach - centre);
        for (int cell = -reach; cell <= reach; ++cell)
            phases[phase].push_back((below(cell + 1 - centre) - below(cell - centre)) / total);
    }
    return phases;
}

// Marks the points between `from` and `to` that the line between those two cannot stand in for.
void keepBends(const Coverage::Outline& points, size_t from, size_t to, float tolerance, std::vector<bool>& kept)
{
    // `to` may equal points.size(), which stands for the first point again and closes the loop.
    const Vec2 along = normalized(points[to % points.size()] - points[from]);
    size_t furthest = from;
    float distance = tolerance;
    for (size_t i = from + 1; i < to; ++i) {
        const Vec2 offset = points[i] - points[from];
        const float aside = std::abs(offset.x * along.y - offset.y * along.x);
        if (aside > distance) {
            furthest = i;
            distance = aside;
        }
    }
    if (furthest == from)
        return;
    kept[furthest] = true;
    keepBends(points, from, furthest, tolerance, kept);
    keepBends(points, furthest, to, tolerance, kept);
}

// A loop has no ends to hold fast, so point 0 and the one halfway round are kept, and each half is
// thinned on its own. The loop must not be empty.
Coverage::Outline simplified(const Coverage::Outline& loop, float tolerance)
{
    const size_t half = loop.size() / 2;
    std::vector<bool> kept(loop.size());
    kept[0] = kept[half] = true;
    keepBends(loop, 0, half, tolerance, kept);
    keepBends(loop, half, loop.size(), tolerance, kept);

    Coverage::Outline result;
    for (size_t i = 0; i < loop.size(); ++i) {
        if (kept[i])
            result.push_back(loop[i]);
    }
    return result;
}

} // namespace

Coverage::Coverage(const LetterGrid& grid, const CellShape& shape, glm::ivec2 first, glm::ivec2 size,
                   int samplesPerCell)
    : m_origin(first)
    , m_step(1.0f / samplesPerCell)
    , m_squares(size * samplesPerCell)
{
    // Nearly all of a bell curve lies within three times its blur: a blur of 1 reaches 3 cells.
    // The margin's extra cell serves the ring of samples outside the window.
    const int reach = int(std::ceil(shape.blur * 3));
    const int margin = reach + 1;
    const glm::ivec2 cells = size + 2 * margin, samples = m_squares + 3;
    m_depths.assign(size_t(samples.x) * samples.y, Bias - shape.level);

    std::array<bool, 256> counts{};
    for (const char letter : shape.letters)
        counts[uint8_t(letter)] = true;
    const auto isCovered = [&](int column, int row) {
        // Looking north by up to `drop` cells stretches each counted cell southwards.
        for (int above = 0; above <= shape.drop; ++above) {
            if (counts[uint8_t(grid.at(first.x - margin + column, first.y - margin + row + above))])
                return true;
        }
        return false;
    };

    // The blur is separable: along each row of cells first, then between those rows.
    const auto weights = bellWeights(shape.blur, reach, samplesPerCell);
    std::vector<float> line(cells.x), blurred(samples.x);
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column)
            line[column] = isCovered(column, row);
        if (!contains(line, 1.0f))
            continue;
        for (int x = 0; x < samples.x; ++x) {
            // `cell` is where the westmost weight falls in `line`. Adding a cell keeps the
            // dividend from going negative: at 4 samples per cell, x = 0 on the ring gives cell 0,
            // phase 3, and x = 1 on the window's edge gives cell 1, phase 0.
            const auto [cell, phase] = std::div(x - 1 + samplesPerCell, samplesPerCell);
            blurred[x] = std::inner_product(weights[phase].begin(), weights[phase].end(), &line[cell], 0.0f);
        }
        // Only samples that this row can reach are touched, which keeps row - cell between 0 and 2
        // * reach. With reach 3 and 4 samples per cell, row 7 adds to y = 1 to 28.
        const int lowest = std::max(0, (row - 2 * reach - 1) * samplesPerCell + 1);
        for (int y = lowest; y < std::min(samples.y, row * samplesPerCell + 1); ++y) {
            const auto [cell, phase] = std::div(y - 1 + samplesPerCell, samplesPerCell);
            const float weight = weights[phase][row - cell];
            float* depths = &m_depths[size_t(y) * samples.x];
            for (const float value : blurred)
                *depths++ += value * weight;
        }
    }
    if (shape.wobble != 0)
        meander(shape);
}

void Coverage::meander(const CellShape& shape)
{
    for (int row = -1; row <= m_squares.y + 1; ++row) {
        for (int column = -1; column <= m_squares.x + 1; ++column) {
            float& depth = m_depths[index(column, row)];
            // nearEdge is 1 where the coverage is 0.5 and falls to 0 at coverages of 0 and 1, so
            // the waves shift edges and leave the rest alone.
            const float covered = depth + shape.level - Bias, nearEdge = 4 * covered * (1 - covered);
            if (nearEdge < 0.01f)
                continue;
            const Vec2 p = m_origin + Vec2(column, row) * m_step;
            const float waves = std::sin(p.x * 0.71f + p.y * 0.33f) + std::sin(p.y * 0.79f - p.x * 0.27f + 1);
            depth += shape.wobble * nearEdge * waves / 2;
        }
    }
}

void Coverage::unite(const Coverage& other)
{
    std::ranges::transform(m_depths, other.m_depths, m_depths.begin(), [](float a, float b) { return std::max(a, b); });
}

// Negating the other's depth turns its inside into outside, so what stays covered is in this one
// and not in the other.
void Coverage::cut(const Coverage& other)
{
    std::ranges::transform(m_depths, other.m_depths, m_depths.begin(),
                           [](float a, float b) { return std::min(a, -b); });
}

float Coverage::leastDepth() const
{
    return std::ranges::min(m_depths);
}

// The differences span two steps and are not scaled, as crossing() uses only their direction.
Vec2 Coverage::slope(glm::ivec2 sample) const
{
    const glm::ivec2 east(1, 0), north(0, 1);
    return {depth(sample + east) - depth(sample - east), depth(sample + north) - depth(sample - north)};
}

Coverage::Corner Coverage::crossing(glm::ivec2 a, glm::ivec2 b) const
{
    // A fixed order of the two samples makes both squares that share this edge arrive at the same
    // point and number.
    if (a.x + a.y > b.x + b.y)
        std::swap(a, b);
    // One depth is above 0 and the other is not, so the divisor is never 0. Depths of 0.3 and -0.1
    // give a share of 0.75.
    const float share = depth(a) / (depth(a) - depth(b));
    // Each sample has two numbers, the even one for the edge to its east and the odd one for the
    // edge to its north.
    return {m_origin + glm::mix(Vec2(a), Vec2(b), share) * m_step, 0, -normalized(glm::mix(slope(a), slope(b), share)),
            index(a.x, a.y) * 2 + (b.y - a.y)};
}

Coverage::Patch Coverage::patch(int column, int row) const
{
    const glm::ivec2 samples[] = {{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}};
    Patch patch;
    // Two covered samples at opposite corners give the most, 2 samples and 4 crossings, which
    // fills the array of 6.
    for (int i = 0; i < 4; ++i) {
        const glm::ivec2 here = samples[i], next = samples[(i + 1) % 4];
        if (depth(here) > 0)
            patch.corners[patch.count++] = {m_origin + Vec2(here) * m_step, depth(here)};
        if ((depth(here) > 0) != (depth(next) > 0))
            patch.corners[patch.count++] = crossing(here, next);
    }
    return patch;
}

// Barely below 0, so that the outline closes almost on the border: next to a depth of 0.499 the
// crossing lies 0.2% of a step inside.
void Coverage::clearBorder()
{
    for (int column = 0; column <= m_squares.x; ++column)
        m_depths[index(column, 0)] = m_depths[index(column, m_squares.y)] = -Bias;
    for (int row = 0; row <= m_squares.y; ++row)
        m_depths[index(0, row)] = m_depths[index(m_squares.x, row)] = -Bias;
}

std::vector<Coverage::Outline> Coverage::outlines(float tolerance) const
{
    Coverage closed = *this;
    closed.clearBorder();

    // Each crossing's successor along the outline, by the crossing's number: a flat table, as maps would be slow here.
    std::vector<Corner> targets;
    std::vector<int> successors(closed.m_depths.size() * 2, -1);
    for (int row = 0; row < m_squares.y; ++row) {
        const float* lower = &closed.m_depths[index(0, row)];
        const float* upper = &closed.m_depths[index(0, row + 1)];
        for (int x = 0; x < m_squares.x; ++x) {
            if (((lower[x] > 0) + (lower[x + 1] > 0) + (upper[x] > 0) + (upper[x + 1] > 0)) % 4 == 0)
                continue;
            const Patch part = closed.patch(x, row);
            for (int i = 0; i < part.count; ++i) {
                const Corner &from = part.corners[i], &to = part.corners[(i + 1) % part.count];
                // Going anticlockwise, the crossing out of the covered part is followed by the one
                // back in. The neighbouring square meets that second one as its own way out, so no
                // crossing gets two successors.
                if (from.crossing >= 0 && to.crossing >= 0) {
                    successors[size_t(from.crossing)] = int(targets.size());
                    targets.push_back(to);
                }
            }
        }
    }

    // Loops begin at the lowest crossing left, so that they come in the same order on every run.
    std::vector<Outline> loops;
    for (size_t first = 0; first < successors.size(); ++first) {
        if (successors[first] < 0)
            continue;
        Outline loop;
        // Each link is erased as it is followed, so the walk ends on returning to its start and no
        // loop is found twice.
        for (int link = int(first); link >= 0 && successors[size_t(link)] >= 0;) {
            const Corner& next = targets[size_t(std::exchange(successors[size_t(link)], -1))];
            loop.push_back(next.position);
            link = next.crossing;
        }
        if (loop = simplified(loop, tolerance); loop.size() >= 3)
            loops.push_back(std::move(loop));
    }
    return loops;
}
