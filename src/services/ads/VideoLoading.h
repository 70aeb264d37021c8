// The cover while a rewarded video loads: a spinner, and a button that gives up.
#pragma once

#include "engine/scene/Event.h"

class VideoLoading : public Component {
public:
    enum class CLOSED_REASON { CLOSE, CANCEL };
    Event<CLOSED_REASON> OnClosed;

    bool IsShown() const { return node().isShown(); }
    void Show();
    void Close(bool isCancel);
    void OnCloseButton() { Close(true); }

    void declare(Fields& fields) override;

private:
    Routine turnSpinner();

    Ref<Node> nowLoading;
};
