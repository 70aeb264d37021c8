// Makes this folder's components known to scene files.
#pragma once

class Registry;

void registerShellComponents(Registry& registry);
