/*
 * Walks clones of hidden models from one end of the passage to the other and then destroys them.
 * Once StartCreate has lifted the pause, onUpdate keeps starting random visitors up to
 * m_CreateMax. SelectCreateCharacter starts a crossing by name, outside that count and regardless
 * of the pause. Both ways end in cross, where side picks the start, the end and the sort order, so
 * it must be 0 or 1.
 */
#include "game/stage/UnderpassControl.h"

#include "base/Random.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortGroup.h"
#include "engine/scene/Fields.h"
#include "game/stage/CharaControl.h"

namespace {

constexpr Vec2 walkingSpeed{1.2f, 1.2f};
constexpr int orderOfSide[] = {6, 7};

} // namespace

void UnderpassControl::declare(Fields& fields)
{
    FIELD(m_CharacterList);
    FIELD(m_NPCList);
    FIELD(m_StartPoint);
    FIELD(m_EndPoint);
    FIELD(m_CreateMax);
}

void UnderpassControl::StartCreate()
{
    m_IsPause = false;
    m_CreateCount = 0;
}

void UnderpassControl::SelectCreateCharacter(std::string_view name, int side)
{
    for (const auto* models : {&m_CharacterList, &m_NPCList}) {
        // The search goes on after a match: models that share a name all set out, and an unknown
        // name starts nobody.
        for (const Ref<Node>& model : *models) {
            if (model->name() == name)
                start(cross(model, side));
        }
    }
}

void UnderpassControl::onUpdate()
{
    if (m_IsPause || m_CreateCount >= m_CreateMax)
        return;
    start(crossAtRandom());
    // Counted when the routine starts, before its delay of 3 to 5 seconds. With a maximum of 3,
    // three updates start three routines, and the next has to wait until one of them ends.
    ++m_CreateCount;
}

Routine UnderpassControl::crossAtRandom()
{
    co_await seconds(Random::range(3.0f, 5.0f));
    const Ref<Node> model = Random::GetAtRandom(m_CharacterList);
    co_await cross(model, Random::range(0, 2));
    --m_CreateCount;
}

// The model is taken by value, so the suspended routine holds its own reference.
Routine UnderpassControl::cross(Ref<Node> model, int side)
{
    const Ref<Node> visitor = model->clone(&node());
    visitor->setPosition(m_StartPoint.at(side));
    // Shown after the move, so that the clone does not appear at its model's place first.
    visitor->show();

    CharaControl& figure = visitor->get<CharaControl>("Chara");
    figure.WalkDirection(side == 0 ? CharaControl::MoveState::Left : CharaControl::MoveState::Right);
    SortGroup& sorting = figure.node().get<SortGroup>();
    sorting.setSortLayer("Stage/Sea");
    sorting.setOrder(orderOfSide[side]);
    figure.m_WalkAnime->node().get<BoxCollider>().setEnabled(false);

    co_await figure.NPCSelectMove(m_EndPoint.at(side), walkingSpeed, true);
    figure.NPCRandomMoveStop();
    visitor->destroy();
    co_await nextFrame();
}
