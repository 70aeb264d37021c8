// Our own ad network: notices from the town's shops, with the events and timing of a real one.
// Every answer comes a step or more after its call.
#pragma once

#include "engine/scene/Singleton.h"

struct AdError {
    enum Code { Internal = 0, InvalidRequest = 1, Network = 2, NoFill = 3 };

    static std::string describe(int code); // its code and message, as a log shows them
};

// Who answered a load, as its logs name it.
struct AdResponse {
    std::string adapter, id;
};

struct AdapterStatus {
    std::string name;
    bool ready = false;
};

class AdNetwork : public Singleton<AdNetwork> {
public:
    // Tests put it in the other states.
    enum class Supply { Serving, NoFill, Offline, Hanging, FailingToShow };
    Supply supply = Supply::Serving;

    void initialize(const std::string& partnerAppId, std::function<void(const std::vector<AdapterStatus>&)> done);
    // Calls one of the two later, or neither while it hangs.
    Routine fetch(std::string unitId, std::function<void(const AdResponse&)> loaded,
                  std::function<void(int code)> failed);

    static constexpr const char* adapter = "TownNoticeAdapter";

private:
    int m_responses = 0;
};
