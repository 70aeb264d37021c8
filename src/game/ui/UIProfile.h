// The player's fishing card: figure, rod and boat, name, level, favourite catch and the species registered.
// It is filled when it opens, and then follows nothing but a change of name.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class Slider;
struct TextEntry;

class UIProfile : public Component {
public:
    Ref<Node> m_Profile;
    Ref<Image> m_Chara, m_Rod, m_ExpRodIcon;
    Ref<Node> m_Boat, m_Fish;
    Ref<Label> m_NameLabel, m_DateLabel, m_LevelLabel, m_ExpLabel, m_CountNowLabel;
    Ref<Slider> m_ExpGauge;
    Ref<Node> m_Book, m_BookLimit; // the count of species, and what stands there until there is an aquarium

    void ShowProfile();
    void CloseProfile();
    void CheckProfile();
    void ChangePlayerName();
    void UpdateProfile(); // each frame while it is shown

    void declare(Fields& fields) override;

private:
    void showOutfit();
    void showLevel();
    void showCatches();
    void EnterName();

    std::shared_ptr<const TextEntry> m_Keyboard;
};
