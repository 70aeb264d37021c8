/*
 * Measures, mixes and limits stereo frames, and converts them to and from Ogg Vorbis. Both
 * loudness measures rest on windowPowers(), which filters the sound and averages its power over
 * overlapping windows; loudness() then gates the windows, and burstLoudness() takes the strongest.
 * Encoding goes through OggWriter, which collects the finished pages in memory.
 */
#include "bake/sound/Wave.h"

#include "base/Fault.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace {

constexpr float Silence = -70;
constexpr float OggQuality = 0.5f;

struct Biquad {
    double b0, b1, b2, a1, a2;
    glm::dvec2 z1{}, z2{};

    glm::dvec2 operator()(glm::dvec2 in)
    {
        const glm::dvec2 out = b0 * in + z1;
        // Each state is built from the old value of the next, so z1 has to be updated before z2.
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

float magnitude(glm::vec2 frame)
{
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

float toLufs(double power)
{
    // The tiny term keeps the logarithm finite at zero power, and anything quieter than -70 is
    // reported as -70.
    return std::max(Silence, static_cast<float>(-0.691 + 10 * std::log10(power + 1e-20)));
}

// The mean power, as the ear weights it, of windows that overlap by three quarters.
std::vector<double> windowPowers(const Wave& wave, double windowSeconds)
{
    // The standard's two filters, at 44.1 kHz.
    Biquad shelf{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
    Biquad highPass{1, -2, 1, -1.98916967, 0.98919904};
    const size_t window = framesIn(windowSeconds);
    // Running totals, with a zero in front: a window's energy is the difference of two entries,
    // however long the window is.
    std::vector<double> energy{0};
    for (const glm::vec2 frame : wave.frames) {
        // The offset, which the high pass removes, keeps silence out of the slow denormal range.
        const glm::dvec2 weighted = highPass(shelf(glm::dvec2(frame) + 1e-9));
        energy.push_back(energy.back() + glm::dot(weighted, weighted));
    }
    // A sound shorter than the window is padded with silence by repeating the last total. That
    // leaves at least one window, which burstLoudness() needs for its maximum.
    energy.resize(std::max(energy.size(), window + 1), energy.back());
    std::vector<double> powers;
    for (size_t start = 0; start + window < energy.size(); start += window / 4)
        powers.push_back((energy[start + window] - energy[start]) / window);
    return powers;
}

float meanAbove(const std::vector<double>& powers, float gate)
{
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
        if (toLufs(power) > gate) {
            sum += power;
            ++count;
        }
    }
    // Averages power, not decibels. With no window above the gate, the sum of 0 gives -70.
    return toLufs(sum / std::max(count, 1));
}

class OggWriter {
public:
    OggWriter()
    {
        vorbis_info_init(&m_info);
        vorbis_encode_init_vbr(&m_info, 2, SampleRate, OggQuality);
        vorbis_analysis_init(&m_encoder, &m_info);
        vorbis_block_init(&m_encoder, &m_block);
        ogg_stream_init(&m_stream, 1);

        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_encoder, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&m_stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing closes the page, since Vorbis audio has to begin on a fresh one after the
        // headers.
        takePages(ogg_stream_flush);
    }

    // Releases in the reverse order of setup, because the block refers to the encoder and the
    // encoder to the info.
    ~OggWriter()
    {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_encoder);
        vorbis_info_clear(&m_info);
    }

    // No frames end the stream.
    void write(std::span<const glm::vec2> frames)
    {
        float** buffer = vorbis_analysis_buffer(&m_encoder, static_cast<int>(frames.size()));
        for (size_t i = 0; i < frames.size(); ++i) {
            buffer[0][i] = frames[i].x;
            buffer[1][i] = frames[i].y;
        }
        // A count of 0 tells the encoder that the sound is over, and the loop below then drains
        // what it still held back.
        vorbis_analysis_wrote(&m_encoder, static_cast<int>(frames.size()));
        for (ogg_packet packet; vorbis_analysis_blockout(&m_encoder, &m_block) == 1;) {
            vorbis_analysis(&m_block, &packet);
            ogg_stream_packetin(&m_stream, &packet);
        }
        takePages(ogg_stream_pageout);
    }

    const std::string& bytes() const { return m_bytes; }

private:
    void takePages(int (*next)(ogg_stream_state*, ogg_page*))
    {
        for (ogg_page page; next(&m_stream, &page);) {
            // The page points into the stream's own memory, which the next call may reuse, so it
            // is copied at once.
            m_bytes.append(page.header, page.header + page.header_len);
            m_bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_info;
    vorbis_dsp_state m_encoder;
    vorbis_block m_block;
    ogg_stream_state m_stream;
    std::string m_bytes;
};

} // namespace

size_t framesIn(double seconds)
{
    // Rounds, because a product such as 0.2 * 44100 may land a hair below the whole frame.
    return static_cast<size_t>(std::llround(seconds * SampleRate));
}

float fromDecibels(float decibels)
{
    return std::pow(10.0f, decibels / 20);
}

float Wave::peak() const
{
    float highest = 0;
    for (const glm::vec2 frame : frames)
        highest = std::max(highest, magnitude(frame));
    return highest;
}

float Wave::loudness() const
{
    const std::vector<double> powers = windowPowers(*this, 0.4);
    // Two passes: the mean of all that is not silent sets a gate 10 below itself, and only windows
    // above that count. If the first mean is -20, passages under -30 are left out.
    return meanAbove(powers, meanAbove(powers, Silence) - 10);
}

float Wave::burstLoudness() const
{
    return toLufs(std::ranges::max(windowPowers(*this, 0.2)));
}

float Wave::seam() const
{
    const size_t reach = std::min(framesIn(0.005), frames.size() / 2);
    // Starts above zero, so that flat ends do not cause a division by zero. A jump of 0.02 beside
    // steps of up to 0.04 gives 0.5.
    float largest = 1e-4f;
    for (size_t i = 1; i < reach; ++i)
        largest = std::max(
            {largest, magnitude(frames[i] - frames[i - 1]), magnitude(frames.rbegin()[i] - frames.rbegin()[i - 1])});
    return magnitude(frames.front() - frames.back()) / largest;
}

void Wave::amplify(float gain)
{
    for (glm::vec2& frame : frames)
        frame *= gain;
}

void Wave::add(const Wave& other, size_t at, float gain, float pan)
{
    // The squares of the two gains add up to the same total at any pan, so moving a part does not
    // change its power. The centre gives 1 and 1; a pan of 0.4 gives about 0.77 and 1.18.
    const glm::vec2 gains = gain * glm::vec2(std::sqrt(1 - pan), std::sqrt(1 + pan));
    frames.resize(std::max(frames.size(), at + other.frames.size()));
    for (size_t i = 0; i < other.frames.size(); ++i)
        frames[at + i] += other.frames[i] * gains;
}

void Wave::foldIntoLoop(size_t length)
{
    for (size_t i = length; i < frames.size(); ++i)
        frames[i % length] += frames[i];
    frames.resize(length);
}

void Wave::trimEnd()
{
    // Relative to the peak, about 0.004 of it, so the cut does not depend on the gain. Pure
    // silence is left at its length, as nothing is below a floor of 0.
    const float floor = peak() * fromDecibels(-48);
    while (frames.size() > 1 && magnitude(frames.back()) < floor)
        frames.pop_back();
    const size_t fade = std::min(framesIn(0.01), frames.size());
    for (size_t i = 0; i < fade; ++i)
        frames.rbegin()[i] *= static_cast<float>(i) / fade;
}

void Wave::limit(float ceiling, bool loops)
{
    constexpr float Attack = 1 / (0.005f * SampleRate);
    constexpr float Release = 1 / (0.15f * SampleRate);
    const size_t count = frames.size();
    std::vector<float> gains(count);
    // The gain each frame needs by itself: 1 up to the ceiling, and 0.5 for a peak of 1.4 under a
    // ceiling of 0.7.
    for (size_t i = 0; i < count; ++i)
        gains[i] = ceiling / std::max(ceiling, magnitude(frames[i]));
    // A loop is walked twice, so that a reduction near one end carries on across the seam.
    const size_t span = loops ? 2 * count : count;
    for (size_t i = 1; i < span; ++i)
        gains[i % count] = std::min(gains[i % count], gains[(i - 1) % count] + Release);
    for (size_t i = span - 1; i > 0; --i)
        gains[(i - 1) % count] = std::min(gains[(i - 1) % count], gains[i % count] + Attack);
    for (size_t i = 0; i < count; ++i)
        frames[i] *= gains[i];
}

std::string Wave::toOgg() const
{
    constexpr size_t Batch = 4096;
    OggWriter writer;
    for (size_t start = 0; start < frames.size(); start += Batch)
        writer.write(std::span(frames).subspan(start, std::min(Batch, frames.size() - start)));
    // Ends the stream, and must come before the bytes are taken, or the last blocks would be
    // lacking.
    writer.write({});
    return writer.bytes();
}

Wave Wave::fromOggFile(const std::string& file)
{
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0)
        fail("{}: cannot be read as Ogg", file);
    Wave wave;
    float** sides = nullptr;
    // Reads floats, which are not clipped to full scale, so that measuring can see peaks above 1.
    for (long count; (count = ov_read_float(&ogg, &sides, 4096, nullptr)) > 0;)
        for (long i = 0; i < count; ++i)
            wave.frames.emplace_back(sides[0][i], sides[1][i]);
    ov_clear(&ogg);
    return wave;
}
