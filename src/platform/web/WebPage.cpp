#include "platform/web/WebPage.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <litehtml/litehtml.h>

namespace {

constexpr auto defaultStyle = R"(
    html, body, div, p, h1, h2, h3, ul, li, section, header, footer { display: block }
    head, style, script, title, meta, link { display: none }
    h1, h2, h3, b, strong { font-weight: bold }
    h1 { font-size: 2em } h2 { font-size: 1.5em } p { margin: 1em 0 }
    a { color: #1899D6 } img { display: inline-block } br { display: block }
)";

constexpr size_t mostPictures = 32;
constexpr int mostPieces = 4000; // a page from outside must not be able to stall the game
constexpr int largestFont = 200;

Color colorOf(litehtml::web_color c)
{
    return Color::hex(uint32_t(c.red << 16 | c.green << 8 | c.blue), float(c.alpha) / 255);
}

} // namespace

// A font handle is its size, doubled, plus one if it is bold.
class WebPage::Container final : public litehtml::document_container {
public:
    using Font = litehtml::uint_ptr;

    Container(const std::string& html, Vec2 viewport) : m_viewport(0, 0, int(viewport.x), int(viewport.y))
    {
        m_context.load_master_stylesheet(defaultStyle);
        m_document = litehtml::document::createFromUTF8(html.c_str(), this, &m_context);
    }
    ~Container() { m_document.reset(); }

    void build(Node& parent)
    {
        m_parent = &parent;
        m_document->render(m_viewport.width);
        m_document->draw(0, 0, 0, &m_viewport);
    }

    std::string linkAt(int x, int y)
    {
        litehtml::position::vector changed;
        m_clicked.clear();
        m_document->on_lbutton_down(x, y, x, y, changed);
        m_document->on_lbutton_up(x, y, x, y, changed);
        return m_clicked;
    }

    Strings wanted;
    std::map<std::string, SpriteRef> pictures;

private:
    Font create_font(const char*, int size, int weight, litehtml::font_style, unsigned,
                     litehtml::font_metrics* metrics) override
    {
        size = std::clamp(size, 1, largestFont);
        metrics->ascent = size;
        metrics->descent = size * 3 / 10;
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = size / 2;
        metrics->draw_spaces = false;
        return Font(size) * 2 + (weight >= 600 ? 1 : 0);
    }

    static void write(Label& label, const char* words, Font font)
    {
        const int size = int(font / 2);
        label.setFontSize(float(size));
        label.setText(font % 2 ? fmt::format("<b>{}</b>", words) : words);
    }

    int text_width(const char* words, Font font) override
    {
        write(m_ruler, words, font);
        return text::trim(words).empty() ? int(font / 4) : int(std::ceil(m_ruler.preferredSize().x));
    }

    Node* piece(const litehtml::position& box, bool sized)
    {
        if (m_parent->childCount() >= mostPieces)
            return nullptr;
        Node& node = Node::create("Piece", m_parent);
        node.setLocalPosition(Vec2(box.x, -box.y) + Vec2(box.width, -box.height) / 2.0f);
        node.setSize(sized ? Vec2(box.width, box.height) : Vec2(0));
        return &node;
    }

    void draw_text(litehtml::uint_ptr, const char* words, Font font, litehtml::web_color color,
                   const litehtml::position& box) override
    {
        if (Node* node = piece(box, false)) {
            Label& label = node->add<Label>();
            write(label, words, font);
            label.setColor(colorOf(color));
        }
    }

    void fill(const litehtml::position& box, Color color, int radius, const SpriteRef& picture = {})
    {
        Node* node = color.a > 0 && box.width > 0 && box.height > 0 ? piece(box, true) : nullptr;
        if (!node)
            return;
        Image& image = node->add<Image>();
        image.setSprite(picture);
        image.setColor(color);
        image.setRadius(float(radius));
        image.setHittable(false);
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override
    {
        fill(paint.is_root ? m_viewport : paint.clip_box, colorOf(paint.color), paint.border_radius.top_left_x);
        if (const auto picture = pictures.find(paint.image); picture != pictures.end())
            fill({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height}, Color::white(),
                 0, picture->second);
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& b, const litehtml::position& box, bool) override
    {
        fill({box.x, box.y, box.width, b.top.width}, colorOf(b.top.color), 0);
        fill({box.x, box.bottom() - b.bottom.width, box.width, b.bottom.width}, colorOf(b.bottom.color), 0);
        fill({box.x, box.y, b.left.width, box.height}, colorOf(b.left.color), 0);
        fill({box.right() - b.right.width, box.y, b.right.width, box.height}, colorOf(b.right.color), 0);
    }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override
    {
        fill(marker.pos, colorOf(marker.color), marker.pos.width / 2);
    }

    void load_image(const char* address, const char*, bool) override
    {
        if (address && *address && wanted.size() < mostPictures && !contains(wanted, address))
            wanted.emplace_back(address);
    }

    void get_image_size(const char* address, const char*, litehtml::size& size) override
    {
        const auto picture = pictures.find(address);
        const Vec2 extent = picture == pictures.end() ? Vec2(0) : picture->second.size();
        size.width = int(extent.x);
        size.height = int(extent.y);
    }

    void get_media_features(litehtml::media_features& media) const override
    {
        media = {};
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = m_viewport.width;
        media.height = media.device_height = m_viewport.height;
    }

    void on_anchor_click(const char* url, const litehtml::element::ptr&) override { m_clicked = url; }
    void get_client_rect(litehtml::position& client) const override { client = m_viewport; }
    void get_language(std::string& language, std::string&) const override { language = "ja"; }
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 24; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // What a page of pictures, text and links has no use for.
    void delete_font(Font) override {}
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

    litehtml::position m_viewport;
    litehtml::context m_context;
    litehtml::document::ptr m_document;
    Label m_ruler;
    Node* m_parent = nullptr;
    std::string m_clicked;
};

WebPage::WebPage(const std::string& html, Vec2 viewport) : m_container(std::make_unique<Container>(html, viewport)) {}

WebPage::~WebPage() = default;

const Strings& WebPage::wantedPictures() const
{
    return m_container->wanted;
}

void WebPage::addPicture(const std::string& address, SpriteRef picture)
{
    m_container->pictures[address] = std::move(picture);
}

void WebPage::build(Node& parent)
{
    m_container->build(parent);
}

std::string WebPage::linkAt(Vec2 point)
{
    return m_container->linkAt(int(point.x), int(-point.y));
}
