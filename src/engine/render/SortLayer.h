// The named layers in which the world is drawn, back to front.
#pragma once

#include <string_view>

class SortLayer {
public:
    SortLayer() = default;                     // unset: that of the SortGroup above, else "Stage/Objects"
    explicit SortLayer(std::string_view name); // a fault if there is no such layer

    explicit operator bool() const { return m_index >= 0; }
    std::string_view name() const;
    int rank() const;

private:
    int m_index = -1;
};

void parseField(std::string_view text, SortLayer& value);
