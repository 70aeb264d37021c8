#include "engine/Components.h"

void registerEngineComponents(Registry&) {}
