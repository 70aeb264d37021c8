/*
 * Draws one prize from a line-up: draw makes the rolls and winningTier, which holds no chance of
 * its own, turns them into a list of prizes.
 */
#include "game/economy/CapsuleLottery.h"

#include "base/Random.h"

namespace capsule {

std::vector<Prize> winningTier(const CapsuleData::CapsuleParam& lineUp, int roll50, int roll30, int roll15)
{
    constexpr float tiers[]{50, 30, 15};
    const int rolls[]{roll50, roll30, roll15};
    const ptrdiff_t winner = std::ranges::max_element(rolls) - rolls; // the first of equals
    std::vector<Prize> prizes = lineUp.GetCapsuleParam(tiers[winner]);
    // An empty tier steps down once, from 15 to 30 or from 30 to 50. If that one is empty too,
    // draw takes from the whole line-up.
    return prizes.empty() && winner > 0 ? lineUp.GetCapsuleParam(tiers[winner - 1]) : prizes;
}

Prize draw(const CapsuleData::CapsuleParam& lineUp)
{
    const int roll50 = Random::range(0, 50);
    const int roll30 = Random::range(0, 30);
    const int roll15 = Random::range(0, 15);
    const std::vector<Prize> prizes = winningTier(lineUp, roll50, roll30, roll15);
    return Random::GetAtRandom(prizes.empty() ? lineUp.m_CapsuleItem : prizes);
}

} // namespace capsule
