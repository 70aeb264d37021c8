#include "game/events/EventObject.h"

#include "base/Log.h"
#include "base/Number.h"
#include "base/Random.h"
#include "data/GameUtils.h"
#include "data/master/TextData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/OpacityGroup.h"
#include "game/Hubs.h"
#include "game/economy/ShopControl.h"
#include "game/scenes/GameManager.h"
#include "game/stage/CharaControl.h"
#include "game/stage/GameMain.h"
#include "game/stage/PlayerControl.h"
#include "game/ui/ClearOfTheBars.h"
#include "game/ui/UIHeader.h"
#include "game/ui/UIManager.h"

namespace {

constexpr float startDelay = 0.1f; // the save has been loaded by then
// What speaks or marks over a head lies over the player standing behind at these strengths, and changes in this time:
// a bubble's words stay readable, a mark says nothing that the player right behind its wearer needs.
constexpr float bubbleOverThePlayer = 0.35f, markOverThePlayer = 0.15f, fadeSeconds = 0.2f;

void fadeTowards(OpacityGroup& fade, float wanted)
{
    const float step = Time::delta / fadeSeconds;
    fade.setAlpha(wanted == 0 ? 0 : std::clamp(wanted, fade.alpha() - step, fade.alpha() + step));
}

// The player's face and hat, the middle of the upper half of her figure as drawn, gathered once a step for all the
// marks and bubbles that ask: what lies over her legs or beside her hides nothing that she needs to see of herself.
struct PlayerPieces : System {
    int64_t frame = -1;
    const Node* figure = nullptr;
    std::vector<Rect> pieces;
    Rect all;
};

const PlayerPieces& playerPieces()
{
    PlayerPieces& cache = Engine::system<PlayerPieces>();
    const Node& figure = player().m_Chara->node();
    if (cache.frame == Time::frame() && cache.figure == &figure)
        return cache;
    cache.frame = Time::frame();
    cache.figure = &figure;
    cache.pieces.clear();
    std::vector<Rect> drawn;
    for (const Sprite* piece : figure.findAll<Sprite>())
        drawn.push_back(piece->worldDrawnBounds());
    if (drawn.empty())
        return cache;
    Rect whole = drawn.front();
    for (const Rect& piece : drawn)
        whole = {glm::min(whole.min, piece.min), glm::max(whole.max, piece.max)};
    // Her face and hat: the upper half, less the brim's ends and her arms at the sides.
    const Rect face{{whole.centre().x - whole.size().x * 0.3f, whole.centre().y},
                    whole.max - Vec2(whole.size().x * 0.2f, 0)};
    for (Rect piece : drawn) {
        piece = {glm::max(piece.min, face.min), glm::min(piece.max, face.max)};
        if (piece.max.x > piece.min.x && piece.max.y > piece.min.y)
            cache.pieces.push_back(piece);
    }
    cache.all = face;
    return cache;
}

bool isUp(const Ref<Node>& icon)
{
    return icon && icon->isShown();
}

void put(const Ref<Node>& icon, bool shown)
{
    if (icon)
        icon->setShown(shown);
}

} // namespace

void EventObject::declare(Fields& fields)
{
    FIELD(m_ID);
    FIELD(m_EventName);
    FIELD(m_Type);
    FIELD(m_SubType);
    FIELD(m_Value);
    OPTIONAL_FIELD(m_Icon);
    OPTIONAL_FIELD(m_Canvas);
    OPTIONAL_FIELD(m_QuestIcon);
    OPTIONAL_FIELD(m_EventIcon);
    OPTIONAL_FIELD(m_CommonIcon);
    OPTIONAL_FIELD(m_Comment);
    OPTIONAL_FIELD(m_CommentArrow);
    OPTIONAL_FIELD(m_CommentLabel);
    FIELD(m_CommentIDList);
    FIELD(m_CommentNum);
    FIELD(m_CommentSpan);
    FIELD(m_CommentRandom);
    FIELD(m_CommentUse);
    FIELD(m_CheckEvent);
    FIELD(m_Gate);
    HANDLER(OnEventEnter);
}

void EventObject::onEnabled()
{
    after(startDelay, [this] {
        if (m_CommentUse && !m_CheckEvent)
            StartAutoComment();
    });
}

void EventObject::onUpdate()
{
    if (m_Comment && m_Comment->isVisible() && !m_keepingClear.isRunning())
        m_keepingClear = start(keepingCommentClear());
    keepMarksSeeThrough();
}

// The marks over a head are drawn above every figure, so one of them may stand over the player behind the one who
// wears it: then it lets her show through.
void EventObject::keepMarksSeeThrough()
{
    for (const Ref<Node>& mark : {m_CommonIcon, m_EventIcon, m_QuestIcon}) {
        if (!mark || !mark->isVisible())
            continue;
        OpacityGroup* fade = mark->tryGet<OpacityGroup>();
        const Sprite* picture = mark->tryGet<Sprite>();
        if (fade && picture)
            fadeTowards(*fade, coversThePlayer(picture->worldBounds(), Affine{}) ? markOverThePlayer : 1);
    }
}

Routine EventObject::keepingCommentClear()
{
    do {
        co_await endOfFrame();
        keepCommentClear();
    } while (m_Comment->isVisible());
}

// The bubble slides sideways, its tail staying under the speaker, until no button nor the mini map covers it and it is
// whole on the screen. When even its furthest slide would leave it covered or cut, it fades away until the speaker or
// the camera has moved on.
void EventObject::keepCommentClear()
{
    Node& bubble = *m_CommentLabel->node().parent();
    const Node& holder = *bubble.parent();
    const std::optional<Affine> toStage = clearing::toStage(holder);
    if (!toStage || !ui().m_Header)
        return;
    constexpr float restingX = 0;
    bubble.setLocalPosition({restingX, bubble.localPosition().y});
    const Rect rect = bubble.rect();
    const Vec2 centre = bubble.localPosition();
    const Rect resting = toStage->bounds({centre + rect.min, centre + rect.max});
    const float unit = glm::length(toStage->direction({1, 0})); // stage units to one of the holder's
    if (unit <= 0)
        return;
    const float tailRoom = std::max(0.0f, rect.size().x / 2 - 16); // the tail stays on the bubble
    const clearing::Slide slide = clearing::slideClear(resting, tailRoom * unit);
    bubble.setLocalPosition({restingX + slide.by / unit, centre.y});

    // Out of sight at once, back into it gently; see-through while it would hide the player standing behind.
    if (OpacityGroup* fade = m_Comment->tryGet<OpacityGroup>()) {
        const Rect drawn{resting.min + Vec2{slide.by, 0}, resting.max + Vec2{slide.by, 0}};
        fadeTowards(*fade,
                    !slide.clear                                                      ? 0
                        : coversThePlayer(drawn, *toStage * holder.world().inverse()) ? bubbleOverThePlayer
                                                                                      : 1);
    }
}

// Whether a bubble or a mark, drawn there in the units that `worldToStage` maps from the world, lies over the player's
// figure. The player's own never do.
bool EventObject::coversThePlayer(const Rect& drawn, const Affine& worldToStage) const
{
    if (!GameManager::m_Instance || !gameManager().m_Player)
        return false;
    if (!m_onThePlayer)
        m_onThePlayer = node().findInParents<PlayerControl>() != nullptr;
    if (*m_onThePlayer)
        return false;
    const PlayerPieces& figure = playerPieces();
    if (figure.pieces.empty() || !worldToStage.bounds(figure.all).overlaps(drawn))
        return false;
    return std::ranges::any_of(figure.pieces,
                               [&](const Rect& piece) { return worldToStage.bounds(piece).overlaps(drawn); });
}

void EventObject::onStarted()
{
    after(startDelay, [this] { checkAtStart(); });
}

void EventObject::checkAtStart()
{
    if (m_CheckEvent && isUp(m_CommonIcon))
        ChangeIcon(IconModeType::None);
    if (m_SubType == EventSubType::Once && m_CheckEvent)
        gameManager().CheckOnce(*this, m_ID);
    ResetEvent();
}

void EventObject::ResetEvent()
{
    if (m_SubType == EventSubType::Time && GameManager::m_Instance)
        gameManager().CheckTimer(node(), m_ID);
}

void EventObject::OnEventEnter()
{
    if (m_Type == EventType::NPC)
        gameMain().ShowText();
    else if (m_Type == EventType::Shop)
        gameMain().m_Shop->ShopShow(m_ID);
    else if (m_Type == EventType::Building)
        gameMain().BuildingShow();
}

void EventObject::NextEventNum()
{
    ChangeEventNum(m_Type == EventType::NPC ? GameUtils::GetNPCEventText(m_Value) + 1 : 0);
}

void EventObject::ChangeEventNum(int _EventNum)
{
    if (m_Type != EventType::NPC) {
        logInfo("NPCイベント以外でこのコマンドは使えません");
        return;
    }
    m_Value.at(GameUtils::NPCEventValue::Text) = number::toText(_EventNum);
}

void EventObject::ChangeIcon(IconModeType _Mode, bool _CheckEvent)
{
    using enum IconModeType;
    const bool urgent = isUp(m_QuestIcon) || isUp(m_EventIcon);
    const bool yields = (_Mode == None && _CheckEvent && urgent) || (_Mode == Common && (urgent || isUp(m_Comment)))
        || (_Mode == Quest && isUp(m_EventIcon)) || (_Mode == Comment && urgent);
    if (yields)
        return;
    put(m_CommonIcon, _Mode == Common);
    put(m_EventIcon, _Mode == Event);
    put(m_QuestIcon, _Mode == Quest);
    put(m_Comment, _Mode == Comment);
}

bool EventObject::hasComment() const
{
    return m_CommentNum >= 0 && m_CommentNum < std::ssize(m_CommentIDList) && !m_CommentIDList[m_CommentNum].empty();
}

void EventObject::StartAutoComment()
{
    if (!hasComment())
        return;
    m_CommentUse = true;
    m_AutoComment.stop();
    ChangeIcon(IconModeType::Comment);
    put(m_CommentArrow, true);
    if (node().isVisible())
        m_AutoComment = start(AutoComment());
}

void EventObject::StopAutoComment()
{
    if (!hasComment())
        return;
    m_CommentUse = false;
    if (!m_AutoComment.isRunning() && !isUp(m_Comment))
        return;
    m_AutoComment.stop();
    ChangeIcon(IconModeType::None);
    put(m_CommentArrow, false);
}

Routine EventObject::AutoComment()
{
    while (m_CommentUse && hasComment()) {
        const Shared<TextData::Lines> lines = TextData::m_Instance->GetTexts(m_CommentIDList[m_CommentNum]);
        if (!lines || lines->empty())
            co_return;
        m_Canvas->get<ClipPlayer>().restart();
        m_CommentLabel->setText(Random::GetAtRandom(*lines).m_MainText);
        co_await seconds(m_CommentSpan + Random::range(-m_CommentRandom, m_CommentRandom));
    }
}
