// The drawer of debug buttons, with the memory overlay.
// Outside a development run it hides itself for good.
#pragma once

#include "engine/scene/Fields.h"
#include "platform/Platform.h"

class DeveloperMenu : public Component {
public:
    void flip(Node& panel) { panel.setShown(!panel.isShown()); }

    void declare(Fields& fields) override { HANDLER(flip); }

private:
    void onCreated() override { node().setShown(Platform::get().isDevelopment()); }
};
