/*
 * Shows a talk in the dialogue window, one line after another. ShowText, NextText and ChangeText
 * set m_TalkID and m_TalkNum and hand over to showLine, which looks the line up, picks the speech,
 * system or item panel, fills it, and then passes the line's command to TextControl. CloseText
 * takes the window down again after a short wait. The face, the name and the tint of the frames
 * all follow from the speaker's name in SetCharaIcon.
 */
#include "game/events/UIText.h"

#include "data/GameConstant.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/events/EventObject.h"
#include "game/events/TextControl.h"
#include "game/stage/GameMain.h"

namespace {

constexpr float closingTime = 0.2f;

TextControl& driver()
{
    return *gameMain().m_Text;
}

} // namespace

void UIText::declare(Fields& fields)
{
    FIELD(m_Text);
    FIELD(m_TextLabel);
    FIELD(m_NameLabel);
    FIELD(m_NameLabel2);
    FIELD(m_TextFrame);
    FIELD(m_NameFrame);
    FIELD(m_Icon);
    FIELD(m_Tap);
    FIELD(m_TapIcons);
    FIELD(m_System);
    FIELD(m_SystemTextLabel);
    FIELD(m_Select);
    FIELD(m_Select01);
    FIELD(m_Select02);
    FIELD(m_SelectLabel01);
    FIELD(m_SelectLabel02);
    FIELD(m_ItemGet);
    FIELD(m_ItemIcon);
    FIELD(m_ItemGetTextLabel);
    FIELD(m_ObjectImage);
    FIELD(m_Image);
}

void UIText::ShowText(const std::string& _ID, int _Num, bool _Tap)
{
    m_TalkID = _ID;
    m_TalkNum = _Num;
    // line() looks in the talk of m_TalkID, so that is set first. If the line does not exist, the
    // tap icons stay as they are and showLine changes nothing.
    if (line(_Num))
        ChangeTap(_Tap);
    showLine(Arrival::Opening);
}

void UIText::NextText()
{
    ++m_TalkNum;
    showLine(Arrival::Tap);
}

void UIText::ChangeText(const std::string& _ID, int _Num)
{
    m_TalkID = _ID;
    m_TalkNum = _Num;
    showLine(Arrival::NewTalk);
}

bool UIText::CheckText()
{
    const TextData::TextState* next = line(m_TalkNum + 1);
    if (next && next->m_NameText == "End") {
        driver().TextEvent(next->m_EventText);
        return false;
    }
    return next != nullptr;
}

// Null means that the talk is unknown or the number is outside it: of three lines, 0 to 2 are
// found, -1 and 3 are not.
const TextData::TextState* UIText::line(int number) const
{
    const Shared<TextData::Lines> lines = TextData::m_Instance->GetTexts(m_TalkID);
    return lines && number >= 0 && number < std::ssize(*lines) ? &(*lines)[number] : nullptr;
}

void UIText::showLine(Arrival arrival)
{
    const TextData::TextState* shown = line(m_TalkNum);
    if (!shown)
        return;
    // After a tap or a change of talk, a "Wait:" line only runs its command and the window keeps
    // what it showed. As an opening line it is drawn like the others.
    if (arrival != Arrival::Opening && text::contains(shown->m_EventText, "Wait:"))
        return driver().TextEvent(shown->m_EventText);

    const bool system = shown->m_NameText == "System";
    const bool item = text::contains(shown->m_NameText, "Item:");
    m_Text->setShown(!system && !item);
    m_System->setShown(system);
    // A change of talk to a line without an item leaves the item box as it is, so one that is open
    // stays open.
    if (item || arrival != Arrival::NewTalk)
        m_ItemGet->setShown(item);

    if (system) {
        m_SystemTextLabel->setText(ReplaceText(shown->m_MainText));
    } else if (item) {
        showItem(*shown);
    } else {
        showSpeech(*shown);
        if (arrival == Arrival::Opening)
            m_Select->hide();
    }

    // The face comes before the command, which may put someone else's line in the window.
    SetCharaIcon(shown->m_NameText);
    driver().TextEvent(shown->m_EventText);
    node().get<ClipPlayer>().playForward(GameConstant::UIANIME_TEXT_SHOW);
}

void UIText::showItem(const TextData::TextState& line)
{
    // "Item:@Milk" leaves "@Milk", which becomes the id of the current milk; an id that is none of
    // the three special words is used as it stands.
    std::string id = text::replace(line.m_NameText, "Item:", "");
    if (id == "@Milk")
        id = gameMain().m_Milk->m_ID;
    else if (id == "@Egg")
        id = gameMain().m_Egg->m_ID;
    else if (id == "RandomItem")
        id = m_ReplaceRandomItem;

    m_ItemGetTextLabel->setText(ReplaceText(line.m_MainText));
    m_ItemIcon->destroyChildren();
    // The old icon is already gone, so an id without item data leaves the box with its text alone.
    if (const auto item = itemData().GetItemParam(id))
        item->m_Icon.instantiate(m_ItemIcon.get()).setLocalPosition({0, 0});
}

void UIText::showSpeech(const TextData::TextState& line)
{
    // "@Chara" takes the name from the marker being talked to and skips displayName, so it is not
    // masked. Without a marker the name is empty.
    const Ref<EventObject> marker = driver().m_TextEvent;
    const std::string name =
        line.m_NameText != "@Chara" ? displayName(line.m_NameText) : (marker ? marker->m_EventName : "");
    m_TextLabel->setText(ReplaceText(line.m_MainText));
    m_NameLabel->setText(name);
    m_NameLabel2->setText(name);
}

std::string UIText::displayName(const std::string& speaker)
{
    static constexpr std::pair<std::string_view, std::string_view> meetingFlags[]{
        {"ウミ", "CheckBreeder"},  {"シオ", "CheckShio"},      {"テトラ", "CheckTetra"},    {"ポッド", "CheckPod"},
        {"フグおじ", "CheckFugu"}, {"建築士", "CheckBuilder"}, {"釣り名人", "CheckMaster"}, {"ネオンくん", "CheckNeon"},
        {"パリピ屋", "CheckWay"},  {"ピグ", "CheckPig"}};

    // The architect has a second face, without his glasses.
    std::string name = speaker == "建築士2" ? "建築士" : speaker;
    // "建築士2" is looked up as "建築士" and stays masked until "CheckBuilder" is set. A name that is
    // not in the table comes back unchanged.
    for (const auto& [person, flag] : meetingFlags) {
        if (name == person && !hasFlag(flag))
            return "？？？";
    }
    return name;
}

void UIText::SetCharaIcon(const std::string& _Name)
{
    const std::vector<TextControl::TextIcon>& styles = driver().m_IconData;
    const auto own = std::ranges::find(styles, _Name, &TextControl::TextIcon::m_ID);
    const bool hasFace = own != styles.end();
    // The tint comes from the first two styles, not from the speaker's own: style 0 for a face,
    // "System" or no name, style 1 for a named speaker without a face. The list therefore needs
    // both entries.
    const Color tint = styles.at(hasFace || _Name == "System" || _Name.empty() ? 0 : 1).m_Color;

    if (hasFace) {
        m_Icon->setSprite(own->m_Icon);
        m_Icon->setNativeSize();
    }
    m_Icon->node().setShown(hasFace);
    m_NameLabel->node().setShown(hasFace);
    m_NameLabel2->node().setShown(!hasFace);
    m_NameFrame->setColor(tint);
    m_TextFrame->setColor(tint);
    m_TapIcons.at(0)->setColor(tint);
}

void UIText::ChangeTap(bool _Active)
{
    constexpr size_t tapImages = 2;
    m_Tap->setShown(_Active);
    // At most the first two icons are switched; a shorter list is covered by the min.
    for (size_t image = 0; image < std::min(tapImages, m_TapIcons.size()); ++image)
        m_TapIcons[image]->setEnabled(_Active);
}

void UIText::ResetText()
{
    m_TalkNum = 0;
    m_TalkID.clear();
    ClipPlayer& window = node().get<ClipPlayer>();
    // ResetWindowAnimation leaves the clip at speed -1, so the speed is set back to 1 here.
    window.setSpeed(1, GameConstant::UIANIME_TEXT_SHOW);
    window.rewind(GameConstant::UIANIME_TEXT_SHOW);
}

void UIText::ResetWindowAnimation()
{
    ClipPlayer& window = node().get<ClipPlayer>();
    // The clip is parked at its end, set to run backwards but stopped.
    window.setTime(window.length(GameConstant::UIANIME_TEXT_SHOW), GameConstant::UIANIME_TEXT_SHOW);
    window.setSpeed(-1, GameConstant::UIANIME_TEXT_SHOW);
    window.stop();
    m_Text->hide();
    ChangeTap(false);
    m_Select->hide();
}

Routine UIText::CloseText()
{
    m_TextClosing = true;
    co_await seconds(closingTime);
    ResetWindowAnimation();
    m_System->hide();
    CloseImage();
    node().hide();
    m_TextClosing = false;
}

void UIText::SetTextFramePosition(float _PositionY)
{
    const Vec2 position{m_Text->anchoredPosition().x, _PositionY};
    for (const Ref<Node>& panel : {m_Text, m_System, m_ItemGet, m_Tap})
        panel->setAnchoredPosition(position);
}

void UIText::ShowSelect(const std::string& _Text01, const std::string& _Text02)
{
    m_SelectLabel01->setText(_Text01);
    m_SelectLabel02->setText(_Text02);
    // An empty text hides its button, which allows a question with a single choice.
    m_Select01->node().setShown(!_Text01.empty());
    m_Select02->node().setShown(!_Text02.empty());
    ChangeTap(false);
    m_Select->show();
}

void UIText::CloseSelect()
{
    ChangeTap(true);
    m_Select->hide();
}

void UIText::ShowImage(const Template& picture)
{
    if (m_IconImage)
        m_IconImage->destroy();
    m_ObjectImage->show();
    m_IconImage = picture.instantiate(m_Image.get());
    m_IconImage->setLocalPosition({0, 0});
    m_ObjectImage->get<ClipPlayer>().playForward("UI_Image");
}

void UIText::CloseImage()
{
    // The picture itself stays in place until the next ShowImage destroys it.
    m_ObjectImage->hide();
}
