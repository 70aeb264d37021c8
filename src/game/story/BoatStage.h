// One of the four boats that the workshop builds, numbered from 1, and the names that follow from its number.
// Each opens the sea passage of the same number.
#pragma once

#include "base/Text.h"

struct BoatStage {
    static constexpr int count = 4;

    int number;

    std::string stem() const { return fmt::format("BoatEvent{:03}", number); }
    std::string text(std::string_view suffix) const { return fmt::format("BoatEvent{:02}{}", number, suffix); }
    std::string boat() const { return fmt::format("Boat{:02}", number + 1); }
    std::string sign() const { return fmt::format("BoatShop_{:02}", number); }
    std::string nearBlock() const { return fmt::format("AreaBlock{:03}a", number); }
    std::string farBlock() const { return fmt::format("AreaBlock{:03}b", number); }
    std::string passageIcon() const { return text(number == count ? "c" : "a"); }
    // The builders' talk numbers in this stage.
    struct Talks {
        int call;     // Tetra's, that calls the player to the workshop (none for the first boat)
        int workshop; // Tetra's request
        int missing;  // Tetra's while parts are missing, also after a delivery
        int someLeft; // the request goes on after a delivery with parts still missing,
        int allIn;    // or with all of them in
        int pod;      // Pod's while the parts are sought
        int built;    // of Tetra beside the new boat, and then of the resting Tetra and Pod
    };
    const Talks& talks() const;
    Strings parts() const; // in the order in which Pod gives his hints

    // Its flags, in order. The first boat has no warning at sea, so its numbers run one lower.
    std::string warned() const { return flag(1); }
    std::string called() const { return flag(2); }
    std::string gathering() const { return flag(3); }
    std::string launched() const { return flag(4); }
    std::string complete() const { return stem() + "Complete"; }

    bool isCalledFor() const; // the pig has sent the player to the workshop, or more
    bool isBuilt() const;
    bool needsBuying(const std::string& part) const; // neither in the bag nor handed over
    int partsMissing() const;                        // not handed over yet

private:
    std::string flag(int step) const { return fmt::format("{}-{}", stem(), number == 1 ? step - 1 : step); }
};
