/*
 * Opens and closes the log. The return button is wired once at start, but its mouse input is
 * switched on by open and off by close, which the button itself calls.
 */
#include "game/ui/LogPop.h"

#include "engine/scene/Fields.h"
#include "game/ui/LogListNode.h"
#include "shell/pointer/MyClickManager.h"

void LogPop::onStarted()
{
    MyClickManager& clicks = MyClickManager::Instance();
    clicks.addEventListener(MouseEventType::CLICK, *returnButton,
                            [this](const MouseEvent& event) { onReturnButton(event); });
    clicks.setDownMeido(*returnButton, 1);
}

void LogPop::open()
{
    node().show();
    buttonSetMouseEnable(true);
    // The rows are looked up anew at each opening, so those in the list by then load their data
    // again.
    for (LogListNode* row : logListScroll->node().findAll<LogListNode>())
        row->loadData();
}

void LogPop::close()
{
    buttonSetMouseEnable(false);
    node().hide();
}

void LogPop::buttonSetMouseEnable(bool flag)
{
    buttonEnable = flag;
    MyClickManager::Instance().SetMouseEnable(*returnButton, flag);
}

void LogPop::onReturnButton(const MouseEvent&)
{
    close();
}

void LogPop::declare(Fields& fields)
{
    FIELD(returnButton);
    FIELD(logListScroll);
}
