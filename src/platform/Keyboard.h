// The stand-in for a phone's on-screen keyboard: a modal text field above everything, with IME composition.
#pragma once

#include "engine/scene/Component.h"

class Label;

// What the caller of Keyboard::open keeps and polls.
struct TextEntry {
    enum class Status { Editing, Done, Cancelled };

    std::string text;
    Status status = Status::Editing;

    bool isDone() const { return status == Status::Done; }
};

class Keyboard : public Component {
public:
    // Opening it again cancels the entry before. A suggested text, such as a default name, stays if nothing is typed,
    // but the first character typed or composed takes its place; erasing from it edits it instead. With a limit, in
    // UTF-16 units as the game counts, the field says it and takes nothing more once it is full.
    enum class Start { Kept, Suggested };
    static std::shared_ptr<const TextEntry> open(const std::string& text, Start start = Start::Kept, int limit = 0);
    static Keyboard* active() { return m_Instance.get(); }

    // For the window.
    void insert(std::string_view characters);
    void setComposition(std::string characters); // what the input method has not settled yet
    bool isComposing() const { return !m_composition.empty(); }
    void erase();
    void clear();
    void confirm() { close(TextEntry::Status::Done); }
    void cancel() { close(TextEntry::Status::Cancelled); }
    const Node& field() const;

    void declare(Fields& fields) override;

protected:
    void onUpdate() override;

private:
    static inline Ref<Keyboard> m_Instance;

    void close(TextEntry::Status status);

    int limit() const;

    Ref<Label> m_label, m_limitLabel;
    std::shared_ptr<TextEntry> m_entry = std::make_shared<TextEntry>();
    std::string m_composition;
    bool m_suggested = false; // the text is still the suggestion, untouched
    int m_limit = 0;
};
