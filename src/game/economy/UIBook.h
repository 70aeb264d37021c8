// The picture book: a numbered entry for every species, twelve to a page, and a detail page for those caught.
// A species is registered once a full-grown one has been given to the aquarium; the book celebrates that too.
#pragma once

#include "data/master/FishData.h"

class ClipPlayer;
class Label;
class UIBookListObject;

class UIBook : public Component {
public:
    static constexpr int BOOK_LIST_COUNT = 12, MAX_BOOK_PAGE = 26;
    using Species = Records<FishData::FishParam>;

    Ref<Node> m_Book; // this component's own node, with an opacity group and the opening clip
    Ref<Node> m_Cover, m_Frame, m_Title, m_Buttons;
    std::vector<Ref<UIBookListObject>> m_BookList;
    Ref<Label> m_NowPageLabel;
    Ref<Node> m_NextButton, m_BackButton, m_NextButton_Ten, m_BackButton_Ten;

    // The detail page
    Ref<Node> m_State, m_StateFrame, m_Fish;
    Ref<Node> m_Complete, m_Complete2, m_Complete3; // the stamps: any fish, the penguin, the legend
    Ref<Node> m_CompleteFish;                       // shown while a registration is celebrated
    Ref<Label> m_FishNameLabel, m_ScientificLabel, m_FishNumLabel, m_FishTextLabel, m_AreaLabel;
    Ref<Label> m_FishCountLabel, m_FishCountLabel2; // the number caught, on the facts and on the picture
    Ref<Label> m_MoneyMinLabel, m_MoneyMaxLabel, m_SizeMinLabel, m_SizeMaxLabel;
    Ref<Node> m_FishTextEmptyLabel, m_SellHelp, m_SizeHelp, m_CountHelp;
    std::vector<Ref<Node>> m_Rank; // one for each rank, of which one is shown
    Ref<Node> m_MapButton, m_MapButtonEmpty, m_StateNextButton, m_StateBackButton;

    int m_BookPage = 0;
    std::string m_BookStateID; // the fish of the detail page
    Strings m_StateIDList;     // those through which its arrows step

    // The pages (UIBook.cpp). `_Num` counts pages from 1.
    void ShowBook();
    void CloseBook();
    Routine ChangePage(int _Add, bool _Buttons, bool _Sound);
    Routine SelectPage(int _Num, bool _Buttons, bool _Sound);
    Routine ShowCover(int _Num);
    Routine FishListReg(Species _FishParams);
    void ShowComplateFish();

    // The detail page (UIBookDetail.cpp)
    void GetStateList();
    void GetStateList(const Species& _FishParams);
    Routine ShowBookFish(int _Num, bool _Animation); // the slot on this page, from 1
    Routine ShowBookFish(std::string _FishID, bool _Animation, bool _Map);
    void ChangeBookFish(int _Num);
    void CloseBookFish();

    static std::string GetFishArea(const std::string& _FishID);
    static int pageOf(std::string_view fishId); // from 1

    void declare(Fields& fields) override;

private:
    static int lastEntry();
    void declareDetail(Fields& fields);
    void setPagesShown(bool shown);
    void CheckSelectButton(int page);
    void UpdateList();
    void hideCelebrations();
    Routine turnTo(int page, bool hideButtons, bool sound);
    void fillDetail(const FishData::FishParam& fish);
    void CheckStateButton();
};
