/*
 * Reads conversations by polling the screen: each glance asks whether a help book, a question or a
 * line is waiting, and deals with that one. readOn is the loop that ties these together and
 * decides when the scene is over, while readLine, choose and readBook wait for one kind of prompt
 * themselves. Before a tap, the robot pauses for as long as the words on display would take a
 * person. The state is that of the one dialogue window, so lines are noted before the tap that
 * replaces them.
 */
#include "support/verbs/Read.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/events/EventControl.h"
#include "game/events/TextControl.h"
#include "game/events/UIText.h"
#include "game/stage/GameMain.h"
#include "game/ui/UIManager.h"
#include "game/ui/UITutorial.h"
#include "support/verbs/Shell.h"
#include "support/verbs/Walk.h"

namespace {

constexpr float longestSilence = 40; // seconds of a scene with nothing to tap
constexpr float glance = 0.1f;
// With glances 0.1 seconds apart, another screen is looked for after every 1.2 seconds of
// idleness.
constexpr int glancesUntilOtherScreen = 12;
// A person reads Japanese at roughly nine characters a second, and pauses a little before each tap.
constexpr float charactersPerSecond = 9, pauseBeforeTap = 0.4f;
constexpr float lookAtPicture = 1; // a book's page is mostly its picture

UIText& window()
{
    return *ui().m_Text;
}

Node& anywhere()
{
    return window().m_Tap->child("Anywhere");
}

bool lineAwaitsTap(const Robot& robot)
{
    // A visible prompt is not enough: the text control may still lock taps, or something may lie
    // over the spot.
    return window().m_Tap->isVisible() && !gameMain().m_Text->m_TapLock && robot.canTap(anywhere());
}

bool questionAwaits(const Robot& robot)
{
    return window().m_Select->isVisible() && robot.canTap(window().m_Select01->node());
}

bool bookAwaits(const Robot& robot)
{
    const UITutorial& help = *ui().m_Tutorial;
    // Either button will do, since the last page has no next button and a page before it may be
    // left only by that one.
    return help.m_MainTutorial->isVisible() && (robot.canTap(*help.m_NextButton) || robot.canTap(*help.m_Close));
}

bool otherScreenAwaits(const Robot& robot)
{
    const auto isOffered = [&](Button* button) {
        const Node& node = button->node();
        return !node.isInside(window().node()) && robot.canTap(node);
    };
    // An open help book rules out another screen even while its buttons cannot be tapped yet,
    // because readOn pages through it itself.
    return !ui().m_Tutorial->m_MainTutorial->isVisible()
        && std::ranges::any_of(ui().node().findAll<Button>(), isOffered);
}

// Markup and spaces take no reading.
int readableCharacters(std::string_view words)
{
    // Counts characters, not bytes: UTF-8 continuation bytes have the top bits 10 and are passed
    // over, so a kana of three bytes counts once. The cast is needed because std::isspace is
    // undefined for negative values.
    int characters = 0;
    bool inTag = false;
    for (const char byte : words) {
        if (byte == '<' || byte == '>')
            inTag = byte == '<';
        else if (!inTag && (byte & 0xC0) != 0x80 && !std::isspace(static_cast<unsigned char>(byte)))
            ++characters;
    }
    return characters;
}

// As long as a person takes over these words before tapping on.
void readFor(Robot& robot, std::string_view words, float atLeast)
{
    // For 45 characters this is 45 / 9 + 0.4 = 5.4 seconds. Without words the pause of 0.4
    // remains, unless the minimum is longer.
    robot.wait(std::max(atLeast, float(readableCharacters(words)) / charactersPerSecond + pauseBeforeTap));
}

std::string wordsOnPage(const UITutorial& help)
{
    std::string words;
    for (const Label* label : help.m_MainTutorial->findAll<Label>()) {
        if (label->node().isVisible())
            words += label->text();
    }
    return words;
}

void lookAtLine(Robot& robot)
{
    // Checked before the tap, so that a wrong id stops the run while its window is still on the
    // screen.
    if (!TextData::m_Instance->GetTexts(window().m_TalkID))
        robot.fail(fmt::format("the window is open on \"{}\", which is no text group", window().m_TalkID));
    keepsake(robot, fmt::format("{}-{}", window().m_TalkID, window().m_TalkNum));
}

void answer(Robot& robot, const Strings& answers)
{
    const std::string other = window().m_SelectLabel02->text();
    readFor(robot, shownLine() + window().m_SelectLabel01->text() + other, 0.4f);
    lookAtLine(robot);
    // The second answer is taken only if it has a label and is asked for; anything else, including
    // a wish that matches neither button, falls to the first.
    const bool second = !other.empty() && (answers == everySecondAnswer || contains(answers, other));
    robot.tap((second ? window().m_Select02 : window().m_Select01)->node());
}

} // namespace

std::string shownLine()
{
    // The first of the three that is visible gives the words.
    for (const Ref<Label>& label : {window().m_TextLabel, window().m_SystemTextLabel, window().m_ItemGetTextLabel}) {
        if (label->node().isVisible())
            return label->text();
    }
    return "";
}

std::string shownTextId()
{
    return window().node().isVisible() ? window().m_TalkID : "";
}

void readLine(Robot& robot)
{
    robot.waitUntil([&] { return lineAwaitsTap(robot); }, "a line to read", longestSilence);
    readFor(robot, shownLine(), 0.35f);
    // Reading takes time, so the prompt is tested again; a late tap could skip words that nobody
    // has read.
    if (!lineAwaitsTap(robot))
        return; // the line's own step has moved on
    lookAtLine(robot);
    robot.tapAt(Robot::centreOf(anywhere()));
}

void choose(Robot& robot, const std::string& label)
{
    // Lines may come before the question, so each is read and the wait begins again.
    while (!questionAwaits(robot)) {
        robot.waitUntil([&] { return questionAwaits(robot) || lineAwaitsTap(robot); }, "a question", longestSilence);
        if (!questionAwaits(robot))
            readLine(robot);
    }
    // Tested here because answer would silently take the first button for an unknown label.
    if (label != window().m_SelectLabel01->text() && label != window().m_SelectLabel02->text())
        robot.fail(fmt::format("\"{}\" is not one of the answers", label));
    answer(robot, {label});
}

void readBook(Robot& robot)
{
    robot.waitUntil([&] { return bookAwaits(robot); }, "a help book");
    const UITutorial& help = *ui().m_Tutorial;
    while (true) {
        robot.wait(lookAtPicture);
        readFor(robot, wordsOnPage(help), 0.5f);
        keepsake(robot, fmt::format("book{}-{}", help.m_SelectNum, help.m_NowPage));
        // A missing next button marks the last page, so a book of one page is looked at once and
        // closed.
        if (!help.m_NextButton->isVisible())
            break;
        robot.tap(*help.m_NextButton);
    }
    robot.tap(*help.m_Close);
}

Strings readOn(Robot& robot, const Strings& answers)
{
    Strings lines;
    // The order of the tests matters: a question goes before a line, so a window that offers both
    // is answered. The wait stands in the loop's header, so it also follows the continue below.
    for (int idleGlances = 0;; robot.wait(glance)) {
        if (bookAwaits(robot)) {
            readBook(robot);
        } else if (questionAwaits(robot)) {
            lines.push_back(shownLine());
            answer(robot, answers);
        } else if (lineAwaitsTap(robot)) {
            lines.push_back(shownLine());
            // All three must hold, since the window may be closed for a moment while the event
            // goes on.
            readLine(robot);
        } else if (hasControl() && !eventControl().m_IsEvent && !window().node().isVisible()) {
            return lines;
        } else if (!clearAds(robot)) {
            // Looked for only on every twelfth idle glance, so that a button which shows up
            // briefly between two lines does not end the reading.
            if (++idleGlances % glancesUntilOtherScreen == 0 && otherScreenAwaits(robot))
                return lines;
            if (idleGlances % glancesUntilOtherScreen == 0)
                keepsake(robot, "scene");
            if (float(idleGlances) * glance > longestSilence)
                robot.fail(fmt::format("the scene has stalled after \"{}\"", eventControl().m_NowEvent));
            // Skips the reset below, so idle glances add up; anything read or any ad cleared
            // starts the count again.
            continue;
        }
        idleGlances = 0;
    }
}

Strings speakTo(Robot& robot, std::string_view character, const Strings& answers)
{
    // Ends with this character ahead, so that the talk button is meant for them.
    walkUpTo(robot, character);
    robot.tap("UIManager.OnShowText");
    return readOn(robot, answers);
}

void keepsake(Robot& robot, const std::string& name)
{
    // The launch and the frame lead the name, padded with zeros so that sorting by name is sorting
    // by time: launch 1, frame 1234 gives "01-001234-" and then the name.
    if (std::getenv("HOSHINAGI_SHOTS"))
        robot.shot(fmt::format("{:02}-{:06}-{}", robot.launches(), Time::frame(), name));
}
