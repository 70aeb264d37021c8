// Makes the event hub, the dialogue and the tutorials known to scene files.
#pragma once

class Registry;

void registerEventComponents(Registry& registry);
