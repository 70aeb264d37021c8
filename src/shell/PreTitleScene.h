// All that the first scene does: once the root object has started, it asks for the title.
#pragma once

#include "engine/scene/Component.h"

class PreTitleScene : public Component {
public:
    void declare(Fields& fields) override;

private:
    void onCreated() override { start(leave()); }
    Routine leave();

    std::string StartScene = "TitleScene";
};
