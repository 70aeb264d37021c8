#include "engine/render/Pixels.h"
#include "engine/assets/Assets.h"

#include "base/Text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

bool same(const Pixels& a, const Pixels& b)
{
    return a.width() == b.width() && a.height() == b.height()
        && std::equal(a.bytes(), a.bytes() + size_t(a.width()) * a.height() * 4, b.bytes());
}

std::vector<fs::path> bakedPages(size_t count)
{
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(Assets::programFolder() / "assets" / "atlas")) {
        if (entry.path().extension() == ".png")
            pages.push_back(entry.path());
    }
    std::ranges::sort(pages);
    pages.resize(std::min(pages.size(), count));
    return pages;
}

} // namespace

// Pages are read by a faster way than other pictures; both must give the same pixels, and a picture that the fast way
// does not take, such as one with filtered rows, must still come whole.
TEST(Pixels, APageReadsTheSameWhicheverWayItIsRead)
{
    const std::vector<fs::path> pages = bakedPages(12);
    ASSERT_FALSE(pages.empty());
    for (const fs::path& page : pages) {
        const std::optional<std::string> bytes = text::readFile(page);
        ASSERT_TRUE(bytes);
        EXPECT_TRUE(same(Pixels::load(page), Pixels::decode(*bytes))) << page;
    }

    const fs::path written = fs::temp_directory_path() / "hoshinagi-pixels-test.png";
    const Pixels original = Pixels::load(pages.front());
    original.writePng(written);
    EXPECT_TRUE(same(Pixels::load(written), original));

    // A stream cut short is a fault, as for any other picture, not a page with a clear end.
    std::string damaged = *text::readFile(pages.front());
    const size_t data = damaged.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    damaged.at(data + 4 + 64) ^= 0x55;
    std::ofstream(written, std::ios::binary) << damaged;
    EXPECT_ANY_THROW(Pixels::load(written));
    fs::remove(written);
}
