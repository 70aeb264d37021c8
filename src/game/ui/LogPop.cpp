#include "game/ui/LogPop.h"

#include "engine/scene/Fields.h"
#include "game/ui/LogListNode.h"

void LogPop::open()
{
    node().show();
    for (LogListNode* row : logListScroll->node().findAll<LogListNode>())
        row->loadData();
}

void LogPop::declare(Fields& fields)
{
    FIELD(logListScroll);
}
