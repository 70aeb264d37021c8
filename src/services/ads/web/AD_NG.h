// The block list: pieces of the addresses that ads go to by themselves, which must not open the browser.
// It starts as the list kept from an earlier run, and is fetched afresh once.
#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"

class AD_NG : public Component {
public:
    Strings list;
    bool isComplete = false; // a fresh list has been stored in this run

    static bool blocks(const Strings& list, const std::string& url);

private:
    void onCreated() override;
    void loadList();
    Routine fetch();
};
