// One entry of the picture book: a silhouette until the species is caught, then its picture, and a medal once it is
// registered. The same class fills the entry's child "Complete", which the registration's clip brings in.
#pragma once

#include "data/master/FishData.h"

class Button;
class Label;

class UIBookListObject : public Component {
public:
    Ref<Button> m_Button;
    Ref<Node> m_Icon, m_Check, m_Complete;
    Ref<Label> m_FishNumLabel;
    std::vector<Ref<Node>> m_Rank; // one for each rank, of which one is shown

    void fill(int number, const FishData::FishParam& fish, bool caught, bool registered);

    void declare(Fields& fields) override;
};
