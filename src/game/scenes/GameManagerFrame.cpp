#include "base/Utf8.h"
#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/aquarium/GameAqua.h"
#include "game/events/TextControl.h"
#include "game/events/UIIntro.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
#include "game/stage/MapControl.h"
#include "game/stage/MoveControl.h"
#include "game/stage/PlayerControl.h"
#include "game/stage/TouchController.h"
#include "game/ui/UIFooter.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIProfile.h"
#include "platform/Keyboard.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

// Every frame from the first, whether or not the start-up has finished.
void GameManager::onUpdate()
{
    m_Touch->UpdateTouchState();
    dispatchTouch();
    if (m_Keyboard && m_Keyboard->isDone())
        EnterName();
    m_Move->MoveUpdate(*m_Player);
    if (m_Move->m_IsMove)
        m_UI->m_Footer->m_FishingButton->setInteractable(false);
    m_Main->MainUpdate();
    m_Aqua->AquaUpdate();
    m_UI->UIUpdate();
    if (m_UI->m_Profile->node().isVisible())
        m_UI->m_Profile->UpdateProfile();
    m_Player->PlayerUpdate();
    frameRoom();
}

namespace {

// What the header and the footer cover of the screen, in stage units at the top and at the bottom.
constexpr float HeaderDepth = 80, FooterDepth = 310;

const Sprite* shownRoom(const GameMain& stage)
{
    for (const Ref<MapControl>& room : stage.m_Inside) {
        if (room && room->node().isShown()) {
            if (const Node* picture = room->node().find("TileMap/Room"))
                return picture->tryGet<Sprite>();
        }
    }
    return nullptr;
}

// Within [low, high], as far as a window of half size `half` around it may go; the middle of it if the window is wider.
float keepWithin(float wanted, float low, float high, float half)
{
    return high - low <= 2 * half ? (low + high) / 2 : std::clamp(wanted, low + half, high - half);
}

} // namespace

// Indoors the cameras keep the room in the window that the header and the footer leave: a room that fits lies in its
// middle, a longer one is followed only as far as its walls. Outdoors they stay on the player.
void GameManager::frameRoom()
{
    if (m_SubCamera->parent() != &m_Player->node())
        return;
    const Sprite* room = m_Main->m_IsInside ? shownRoom(*m_Main) : nullptr;
    if (!room) {
        if (std::exchange(m_framing, false))
            m_SubCamera->setLocalPosition(Vec2(0));
        return;
    }
    m_framing = true;
    const Vec2 half = m_CharaCamera->visibleRect().size() / 2.0f;
    const float perStageUnit = Screen::get().stageScale() * half.y * 2 / Screen::get().size().y; // in the world
    const float lift = (FooterDepth - HeaderDepth) / 2 * perStageUnit,
                halfHigh = half.y - (FooterDepth + HeaderDepth) / 2 * perStageUnit;
    const Rect walls = room->worldBounds();
    const Vec2 figure = m_Player->feet();
    const Vec2 middle{keepWithin(figure.x, walls.min.x, walls.max.x, half.x),
                      keepWithin(figure.y, walls.min.y, walls.max.y, halfHigh)};
    m_SubCamera->setLocalPosition(middle - Vec2(0, lift) - m_Player->node().position());
}

bool GameManager::stageTakesTouches() const
{
    return m_UI->m_Main->isShown() && !m_Main->m_Text->m_CameraZoom;
}

void GameManager::dispatchTouch()
{
    using enum TouchController::TouchState;
    switch (m_Touch->m_State) {
    case Down:
        if (!std::exchange(m_IsTouch, true) && stageTakesTouches() && !m_Touch->m_TouchGUI) {
            m_Move->ScreenTouchDown(*m_Player, m_Touch->m_TouchPosition);
            m_Touch->StartDrag();
        }
        break;
    case Drag:
        if (stageTakesTouches())
            m_Move->ScreenTouchDrag();
        break;
    case Up:
        if (std::exchange(m_IsTouch, false) && stageTakesTouches()) {
            m_Move->ScreenTouchUp(*m_Player);
            m_Touch->StartTouchCheck();
        }
        break;
    case Stop: m_IsTouch = false; break; // its release will not be seen
    case Ready: break;
    }
}

void GameManager::ScreenTouchStop()
{
    m_IsTouch = false;
    m_Touch->StopTouchCheck();
}

void GameManager::ScreenTouchStart()
{
    m_Touch->StartTouchCheck();
}

void GameManager::ChangeName()
{
    const UIIntro& intro = *m_UI->m_Intro;
    m_Keyboard = Keyboard::open(intro.m_NameLabel->text(),
                                intro.m_NameEntered ? Keyboard::Start::Kept : Keyboard::Start::Suggested,
                                GameConstant::UI_NAME_LIMIT);
}

std::string GameManager::cleanName(std::string_view typed)
{
    const auto bytes = [](const char* text) { return reinterpret_cast<PCRE2_SPTR>(text); };
    int error = 0;
    PCRE2_SIZE errorAt = 0;
    const std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> unwanted(
        pcre2_compile(bytes(R"([^\w.@-])"), PCRE2_ZERO_TERMINATED, PCRE2_UTF | PCRE2_UCP, &error, &errorAt, nullptr),
        pcre2_code_free);

    const std::string cut = utf8::cut(typed, GameConstant::UI_NAME_LIMIT);
    std::string name(cut.size() + 1, '\0');
    PCRE2_SIZE length = name.size();
    const int result =
        pcre2_substitute(unwanted.get(), bytes(cut.data()), cut.size(), 0, PCRE2_SUBSTITUTE_GLOBAL, nullptr, nullptr,
                         bytes(""), 0, reinterpret_cast<PCRE2_UCHAR*>(name.data()), &length);
    name.resize(result < 0 ? 0 : length);
    return name;
}

void GameManager::EnterName()
{
    const std::string name = cleanName(std::exchange(m_Keyboard, nullptr)->text);
    if (name.empty())
        return;
    UIIntro& intro = *m_UI->m_Intro;
    intro.m_NameEntered = intro.m_NameEntered || name != intro.m_NameLabel->text();
    intro.m_NameLabel->setText(name);
    m_UI->m_Profile->m_NameLabel->setText(name);
}
