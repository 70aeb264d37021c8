// One row of the play log's list.
// Past the last entry it is blank.
#pragma once

#include "shell/list/MyInfiniteScroll.h"

class Label;

class LogListNode : public Component, public INode {
public:
    void OnUpdateData(int index, int range) override;
    void loadData();

    void declare(Fields& fields) override;

private:
    Ref<Label> eventNameText, eventBattleNumText;
    size_t m_index = 0; // from 1
};
