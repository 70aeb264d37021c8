// The components of the quests, shops, capsules, exhibit and picture book that scenes may use.
#pragma once

class Registry;

void registerEconomyComponents(Registry& registry);
