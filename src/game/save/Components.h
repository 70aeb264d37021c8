// Makes the save components known to scene files.
#pragma once

class Registry;

void registerSaveComponents(Registry& registry);
