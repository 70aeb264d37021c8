// A page from outside is either refused by the budget, or laid out and drawn quickly, whatever its bytes.
// The container measures as the game's does in kind: each word by its bytes, each drawing one piece, 4,000 at most.
#include "platform/web/PageBudget.h"

#include <litehtml/litehtml.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// litehtml brings no styles of its own, so without this sheet divs and paragraphs would flow
// inline like any other text.
constexpr auto masterStyle = R"(
    html, body, div, p, h1, h2, h3, ul, li, section, header, footer { display: block }
    head, style, script, title, meta, link { display: none }
    h1, h2, h3, b, strong { font-weight: bold }
    h1 { font-size: 2em } h2 { font-size: 1.5em } p { margin: 1em 0 }
    a { color: #1899D6 } img { display: inline-block } br { display: block }
)";

class Container final : public litehtml::document_container {
public:
    int pieces = 0;
    std::string clicked;

private:
    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned,
                                   litehtml::font_metrics* metrics) override
    {
        // A page may ask for any font size. This holds it between 1 and 200, so the sums below
        // cannot overflow and the handle is at least 2.
        size = std::clamp(size, 1, 200);
        metrics->ascent = size;
        metrics->descent = size * 3 / 10;
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = size / 2;
        metrics->draw_spaces = false;
        // The handle is the font itself: twice the size, plus 1 for bold, so 24 in bold is 49.
        // Nothing is allocated, which is why delete_font is empty.
        return litehtml::uint_ptr(size) * 2 + (weight >= 600 ? 1 : 0);
    }
    // A quarter of the handle is half the size, and whole-number division drops the bold bit: 49 /
    // 4 = 12. A kana of three bytes is then 36 wide, and at size 1 text has no width.
    int text_width(const char* words, litehtml::uint_ptr font) override { return int(std::strlen(words) * (font / 4)); }
    void draw_text(litehtml::uint_ptr, const char*, litehtml::uint_ptr, litehtml::web_color,
                   const litehtml::position&) override
    {
        pieces += pieces < 4000;
    }
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint&) override { pieces += pieces < 4000; }
    void draw_borders(litehtml::uint_ptr, const litehtml::borders&, const litehtml::position&, bool) override
    {
        pieces += pieces < 4000;
    }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker&) override { pieces += pieces < 4000; }
    void load_image(const char*, const char*, bool) override {}
    // Pictures are not loaded, so each gets one fixed size and the layout depends on the page's
    // bytes alone.
    void get_image_size(const char*, const char*, litehtml::size& size) override
    {
        size.width = 64;
        size.height = 64;
    }
    void get_media_features(litehtml::media_features& media) const override
    {
        media = {};
        media.type = litehtml::media_type_screen;
        // The same 600 by 500 as the client rectangle and the viewport drawn below; otherwise
        // media rules would be chosen for another screen than the one laid out.
        media.width = media.device_width = 600;
        media.height = media.device_height = 500;
    }
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override { clicked = url; }
    void get_client_rect(litehtml::position& client) const override { client = {0, 0, 600, 500}; }
    void get_language(std::string& language, std::string&) const override { language = "ja"; }
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 24; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void delete_font(litehtml::uint_ptr) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override
    {
        return nullptr;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    using Stopwatch = std::chrono::steady_clock;
    static double slowest = 0;
    // The fuzzer's bytes have no closing zero, which c_str() supplies. At a zero byte inside them
    // the layout stops reading, while the budget is given the whole string.
    const std::string html(bytes, size);
    // Started ahead of the budget, so that its own check counts towards the time of a page it lets
    // through.
    const Stopwatch::time_point start = Stopwatch::now();
    if (PageBudget::excess(html))
        return 0;
    // Made once, for the first page that gets this far, and shared by the later ones, so the style
    // sheet is not parsed again for each.
    static litehtml::context context = [] {
        litehtml::context made;
        made.load_master_stylesheet(masterStyle);
        return made;
    }();
    // Declared outside the try block so that it outlives the document, which still calls back into
    // it, for delete_font, while being destroyed.
    Container container;
    try { // the game shows no page that the layout gives up on
        const litehtml::document::ptr document = litehtml::document::createFromUTF8(html.c_str(), &container, &context);
        document->render(600);
        const litehtml::position viewport(0, 0, 600, 500);
        document->draw(0, 0, 0, &viewport);
        litehtml::position::vector changed;
        document->on_lbutton_down(10, 10, 10, 10, changed);
        document->on_lbutton_up(10, 10, 10, 10, changed);
    } catch (const std::exception&) {
    }

    // The budget is kept for a step of the game; under the fuzzer's checks a page may take some times longer.
    const double seconds = std::chrono::duration<double>(Stopwatch::now() - start).count();
    if (seconds > slowest) {
        slowest = seconds;
        std::fprintf(stderr, "slowest page so far: %.1f ms\n", seconds * 1000);
    }
    // Aborting is how a fuzz target fails: the fuzzer then keeps the input that took too long.
    if (seconds > 0.5)
        std::abort();
    return 0;
}
