/*
 * Binds the popups' fields group by group, remembers the texts that serve as templates, and runs
 * the box reward's animation.
 */
#include "game/ui/UIPop.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"

void UIPop::declare(Fields& fields)
{
    declareRewards(fields);
    declareOffers(fields);
    declareFishing(fields);
    declareSharing(fields);
    declareCapsules(fields);
    declareTravel(fields);
    declareNotices(fields);
    declareFishList(fields);
}

// Opening a popup overwrites these texts' placeholders.
void UIPop::onCreated()
{
    // A label that is not there gives an empty text.
    const auto keep = [](const Ref<Label>& label) { return label ? label->text() : std::string(); };
    m_CapsuleResultText = keep(m_CapsuleResultLabel);
    m_MoneyTreeText = keep(m_MoneyTreeLabel);
    m_DiaFountainText = keep(m_DiaFountainLabel);
}

void UIPop::onUpdate()
{
    // Nothing is animated while the popup is missing or hidden.
    if (m_ItemGetPop && m_ItemGetPop->isVisible())
        animateBoxReward();
}
