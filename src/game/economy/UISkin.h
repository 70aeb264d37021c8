// The dressing room: a tab each for the bodies, rods and boats, ten to a page, and a preview of the three together.
// What the player does not own is a black shape.
#pragma once

#include "engine/scene/Component.h"

#include <array>

class Label;

class UISkin : public Component {
public:
    Ref<Node> m_Skin;
    // The tabs. Each holds the slots "Button1" to "Button10", with the children "Icon", "Name" and "Select".
    Ref<Node> m_Chara, m_Rod, m_Boat;
    Ref<Node> m_Preview;
    std::vector<Ref<Node>> m_PageButton; // back, next
    Ref<Label> m_PageLabel;

    void ShowSkin();
    void CloseSkin() { m_Skin->hide(); }
    void UpdateList(std::string_view _Category); // turns to the tab "Chara", "Rod" or "Boat"
    void CheckPage(int _Add);
    void ChangeChara(Node& _Button) { pick(Chara, _Button); }
    void ChangeRod(Node& _Button) { pick(Rod, _Button); }
    void ChangeBoat(Node& _Button) { pick(Boat, _Button); }
    void EnterSkin();

    void declare(Fields& fields) override;

private:
    enum Tab { Chara, Rod, Boat, TabCount };

    Node& rootOf(Tab tab) const;
    std::string idAt(Tab tab, int slot) const;
    void list(Tab tab);
    void pick(Tab tab, Node& button);
    void CheckSkin();

    std::array<int, TabCount> m_pages{};
    std::array<std::string, TabCount> m_choices;
};
