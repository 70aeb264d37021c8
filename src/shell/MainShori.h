// The root object's housekeeping: the first-run marker, the display metrics and the clock of time spent away.
#pragma once

#include "base/DateTime.h"

class MainEngine;

class MainShori {
public:
    explicit MainShori(MainEngine& main);

    void UpdateDisplaySize();
    void onDeactive();
    void onActive();

private:
    void onReboot();

    MainEngine& main;
    DateTime deactiveTime = DateTime::now();
};
