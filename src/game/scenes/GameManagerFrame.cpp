#include "base/Utf8.h"
#include "data/GameConstant.h"
#include "data/player/PlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/aquarium/GameAqua.h"
#include "game/events/TextControl.h"
#include "game/events/UIIntro.h"
#include "game/scenes/GameManager.h"
#include "game/stage/GameMain.h"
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
