// Every conversation of the game, as groups of lines found by id. Of two groups with one id, the first loaded answers.
#pragma once

#include "data/Records.h"
#include "engine/scene/Component.h"

class TextTable;

class TextData : public Component {
public:
    struct TextState {
        std::string m_NameText; // the speaker, "System", or "Item:" and an item's id
        std::string m_MainText;
        std::string m_EventText; // the command that runs when the line is shown
    };
    using Lines = std::vector<TextState>;
    struct TextGroup {
        std::string m_ID;
        Lines m_StateList;
    };

    static inline Ref<TextData> m_Instance;
    Records<TextGroup> m_TextGroup;

    void TextDataLoad();
    // A group ends at a row with another id or with none; one that the table's end cuts off is dropped.
    static Records<TextGroup> readGroups(const TextTable& table);

    // The stored lines themselves, or silently absent.
    Shared<Lines> GetTexts(std::string_view id) const;

private:
    void onCreated() override;
};
