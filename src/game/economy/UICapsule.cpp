/*
 * Shows the prizes of a capsule line-up, for skins or accessories, with how many the player has
 * won out of the total. Both kinds share fillSlots and differ only in the look function passed to
 * it, which turns a prize's id into a picture and a won mark. The slots already exist in the scene
 * and are filled in the order of the line-up.
 */
#include "game/economy/UICapsule.h"

#include "base/Number.h"
#include "data/master/ItemData.h"
#include "data/player/PlayerData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Hubs.h"
#include "game/economy/Display.h"

namespace {

struct Look {
    SpriteRef picture;
    bool won = false;
};

Look skinLook(const std::string& prizeId)
{
    // A state of 0 is enough to count as won; only a negative one means the skin is not owned.
    return {display::bodyPortrait(prizeId), playerData().CheckItemState(prizeId) >= 0};
}

Look accessoryLook(const std::string& prizeId)
{
    // Prize "07" becomes Accessory07, which is both the item's id and the name of its flag. The
    // flag decides, not the number held.
    const std::string id = "Accessory" + prizeId;
    return {itemData().GetItemParam(id)->m_Sprite, hasFlag(id)};
}

// Returns how many of the prizes the player has won.
int fillSlots(const CapsuleData::CapsuleParam& lineUp, const UICapsule::Nodes& pickUps, const UICapsule::Nodes& others,
              Look (*lookOf)(const std::string&))
{
    size_t nextPickUp = 0, nextOther = 0;
    int won = 0;
    for (const CapsuleData::CapsuleItemParam& prize : lineUp.m_CapsuleItem) {
        const bool pickUp = prize.m_Category == CapsuleData::CapsuleCategory::PickUp;
        // Each list has its own counter, so the two categories may be mixed: pick-up, other,
        // pick-up fills pick-up slots 0 and 1 and other slot 0. A line-up must not have more
        // prizes of a kind than there are slots, and slots left over are not touched.
        const Node& slot = pickUp ? *pickUps.at(nextPickUp++) : *others.at(nextOther++);
        const Look look = lookOf(prize.m_ItemID);
        slot.get<Image>("Icon").setSprite(look.picture);
        slot.child("None").setShown(!look.won);
        won += look.won;
    }
    return won;
}

} // namespace

void UICapsule::declare(Fields& fields)
{
    FIELD(m_MoneyLabel);
    FIELD(m_DiaLabel);
    FIELD(m_SkinFrame);
    FIELD(m_SkinPickUpList);
    FIELD(m_SkinItemList);
    FIELD(m_SkinCompleteLabel);
    FIELD(m_SkinCompleteMaxLabel);
    FIELD(m_AccessoryFrame);
    FIELD(m_AccessoryPickUpList);
    FIELD(m_AccessoryItemList);
    FIELD(m_AccessoryCompleteLabel);
    FIELD(m_AccessoryCompleteMaxLabel);
}

void UICapsule::SkinLineUp(bool _Active, Shared<CapsuleData::CapsuleParam> _CapsuleParam)
{
    // The whole node is switched along with the frame, and the accessory frame is not touched. To
    // change from one kind to the other, hide the old one first and then show the new, or the node
    // ends up hidden.
    node().setShown(_Active);
    m_SkinFrame->setShown(_Active);
    // Leaving here means that no line-up is needed for hiding; _CapsuleParam may then be null.
    if (!_Active)
        return;
    m_SkinCompleteLabel->setText(number::toText(fillSlots(*_CapsuleParam, m_SkinPickUpList, m_SkinItemList, skinLook)));
    m_SkinCompleteMaxLabel->setText(number::toText(_CapsuleParam->m_CapsuleItem.size()));
}

void UICapsule::AccessoryLineUp(bool _Active, Shared<CapsuleData::CapsuleParam> _CapsuleParam)
{
    node().setShown(_Active);
    m_AccessoryFrame->setShown(_Active);
    if (!_Active)
        return;
    m_AccessoryCompleteLabel->setText(
        number::toText(fillSlots(*_CapsuleParam, m_AccessoryPickUpList, m_AccessoryItemList, accessoryLook)));
    // The total counts pick-ups and other prizes together, as the won number does.
    m_AccessoryCompleteMaxLabel->setText(number::toText(_CapsuleParam->m_CapsuleItem.size()));
}
