/*
 * Keeps one keyboard open at a time and edits the text of the entry that its opener polls. Settled
 * characters pass through insert(), which filters and cuts them, while those the input method
 * still holds stay in m_composition and are merely drawn. Confirming or cancelling sets the
 * entry's status and destroys the panel; the entry lives on in the opener's hands.
 */
#include "platform/Keyboard.h"

#include "base/Utf8.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"

namespace {

constexpr int longestText = 24; // what the field can still show
constexpr int stepsPerBlink = 30;

} // namespace

std::shared_ptr<const TextEntry> Keyboard::open(const std::string& text, Start start, int limit)
{
    if (m_Instance)
        m_Instance->cancel();
    m_Instance = Template("keyboard").instantiate().get<Keyboard>();
    m_Instance->m_limit = limit;
    m_Instance->m_limitLabel->node().setShown(limit > 0);
    m_Instance->insert(text);
    // Set after insert(), which would otherwise use up the flag on the suggestion itself.
    m_Instance->m_suggested = start == Start::Suggested;
    return m_Instance->m_entry;
}

void Keyboard::insert(std::string_view characters)
{
    std::u32string printable = utf8::decode(characters);
    std::erase_if(printable, [](char32_t character) { return character < U' ' || character == 0x7F; });
    // Input made up of control characters alone leaves the suggestion standing.
    if (!printable.empty() && std::exchange(m_suggested, false))
        m_entry->text.clear();
    m_entry->text = utf8::cut(m_entry->text + utf8::encode(printable), limit());
    m_composition.clear();
}

void Keyboard::setComposition(std::string characters)
{
    if (!characters.empty() && std::exchange(m_suggested, false))
        m_entry->text.clear();
    m_composition = std::move(characters);
}

void Keyboard::erase()
{
    m_suggested = false;
    const std::u32string characters = utf8::decode(m_entry->text);
    // On an empty text the count wraps round to the largest size_t, and substr(0, ...) still gives
    // an empty string.
    m_entry->text = utf8::encode(characters.substr(0, characters.size() - 1));
}

void Keyboard::clear()
{
    m_suggested = false;
    m_entry->text.clear();
}

int Keyboard::limit() const
{
    // A limit of 10 gives 10, while 0 or 30 gives 24.
    return m_limit > 0 ? std::min(m_limit, longestText) : longestText;
}

const Node& Keyboard::field() const
{
    return m_label->node();
}

void Keyboard::close(TextEntry::Status status)
{
    m_entry->status = status;
    m_Instance = nullptr;
    node().destroy();
}

void Keyboard::onUpdate()
{
    // Thirty steps on, thirty off. The hidden caret is still drawn, fully transparent, so the text
    // beside it does not shift.
    const bool caretShows = Time::frame() / stepsPerBlink % 2 == 0;
    const int length = utf8::length(m_entry->text);
    const bool full = length >= limit(); // what is composed then would be dropped, so it does not show
    m_label->setText(fmt::format("{}<color=#1899D6>{}</color><color={}>|</color>", m_entry->text,
                                 full ? "" : m_composition, caretShows ? "#F42867" : "#F4286700"));
    m_limitLabel->setText(
        fmt::format("{}文字まで（<color={}>いま {}文字</color>）", m_limit, full ? "#F42867" : "#1899D6", length));
}

void Keyboard::declare(Fields& fields)
{
    fields.add("label", m_label);
    fields.add("limit", m_limitLabel);
    HANDLER(clear);
    HANDLER(confirm);
    HANDLER(cancel);
}
