// The title's share card and friend link, which are the game scene's popups in a small edition.
#include "shell/TitleScene.h"

#include "data/store/MySQL.h"
#include "engine/scene/Fields.h"
#include "game/save/SaveCopy.h"
#include "game/story/MainStoryRyu.h"
#include "game/ui/UIPop.h"
#include "game/ui/Widgets.h"
#include "services/SysUtil.h"
#include "shell/MainEngine.h"
#include "shell/SoundManager.h"

namespace {

// The save is not loaded here, so the player's look comes straight from the store.
std::string storedBody()
{
    return MainEngine::Instance().so->get<std::string>("m_SystemState.m_BodySkin").value_or("");
}

// The pig looks as the town's story has left it. Flags that cannot be read leave it young.
bool storedPigIsOld()
{
    Strings flags;
    SaveCopy(MainEngine::Instance().so->data, "").readFlags(flags);
    return MainStoryRyu::PigIsOld(flags);
}

} // namespace

void TitleScene::OnOpenSharePop()
{
    playSound("enter");
    m_Pop->SharePop(true, UIPop::SharePopType::TITLE, {}, {}, sharePortrait(*m_SkinData, storedBody()));
}

void TitleScene::OnCloseSharePop()
{
    playSound("cancel");
    m_Pop->SharePop(false);
}

void TitleScene::OnEnterShare()
{
    m_Pop->Share();
}

void TitleScene::OnOpenLinePop()
{
    playSound("enter");
    dressAsPlayer(*m_Pop->m_LinePop, *m_SkinData, storedBody());
    dressAsPig(*m_Pop->m_LinePop, storedPigIsOld());
    m_Pop->LinePop(true);
}

void TitleScene::OnCloseLinePop()
{
    playSound("cancel");
    m_Pop->LinePop(false);
}

void TitleScene::OnEnterLine()
{
    SysUtil::OpenLineFriend();
}

void TitleScene::declarePopups(Fields& fields)
{
    FIELD(m_Pop);
    FIELD(m_SkinData);
    HANDLER(OnOpenSharePop);
    HANDLER(OnCloseSharePop);
    HANDLER(OnEnterShare);
    HANDLER(OnOpenLinePop);
    HANDLER(OnCloseLinePop);
    HANDLER(OnEnterLine);
}
