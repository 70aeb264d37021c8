// Every component that scene files may use.
#pragma once

class Registry;

void registerAllComponents(Registry& registry);
