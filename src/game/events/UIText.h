// The dialogue window: one line at a time as speech, a system box or an item box, with two choices and a picture.
// A line's command runs inside the call that shows it.
#pragma once

#include "data/master/TextData.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class Template;

class UIText : public Component {
public:
    Ref<Node> m_Text;
    Ref<Label> m_TextLabel, m_NameLabel, m_NameLabel2; // the second name is for speakers without a face
    Ref<Image> m_TextFrame, m_NameFrame, m_Icon;
    Ref<Node> m_Tap;
    std::vector<Ref<Image>> m_TapIcons;
    Ref<Node> m_System;
    Ref<Label> m_SystemTextLabel;
    Ref<Node> m_Select;
    Ref<Button> m_Select01, m_Select02;
    Ref<Label> m_SelectLabel01, m_SelectLabel02;
    Ref<Node> m_ItemGet, m_ItemIcon;
    Ref<Label> m_ItemGetTextLabel;
    Ref<Node> m_ObjectImage, m_Image, m_IconImage;

    std::string m_TalkID;
    int m_TalkNum = 0;
    bool m_TextClosing = false;
    std::string m_ReplaceRandomItem; // the item id that "RandomItem" stands for

    void ShowText(const std::string& _ID, int _Num, bool _Tap);
    void NextText();
    void ChangeText(const std::string& _ID, int _Num);
    bool CheckText(); // whether a line follows; if that is an "End" line, it runs its command and says no
    void SetCharaIcon(const std::string& _Name);

    void ChangeTap(bool _Active);
    void StartTapAnimation() { ChangeTap(true); }
    void ResetText();
    void ResetWindowAnimation();
    Routine CloseText(); // it hides this node, so start it elsewhere
    void SetTextFramePosition(float _PositionY);

    void ShowSelect(const std::string& _Text01, const std::string& _Text02);
    void CloseSelect();
    void ShowImage(const Template& picture);
    void CloseImage();

    static std::string displayName(const std::string& speaker); // "？？？" for one of the cast not yet met
    // Changes nothing in the game: showing a line is what gives "@Item" and uses up "@Common".
    static std::string resolvePlaceholders(std::string_view source, bool* usedReplaceText = nullptr);

    void declare(Fields& fields) override;

private:
    enum class Arrival { Opening, Tap, NewTalk };

    const TextData::TextState* line(int number) const;
    void showLine(Arrival arrival);
    void showItem(const TextData::TextState& line);
    void showSpeech(const TextData::TextState& line);
    std::string ReplaceText(const std::string& source);
};
