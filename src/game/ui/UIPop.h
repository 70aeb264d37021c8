// Opens, fills and closes every popup of the game scene. `_Active` shows one when true and hides it when false.
// The title scene has one too, with only the share card and the friend link, so every reference is optional.
#pragma once

#include "data/master/CapsuleData.h"
#include "data/master/FishData.h"
#include "data/master/ItemData.h"
#include "data/master/SkinData.h"
#include "data/player/PlayerData.h"

// Holds the nodes, labels and pictures of the popups in one component, with the methods that show
// and fill them. The simplest popups are switched inline, while a reveal that has to wait between
// steps is a Routine, a coroutine that the caller starts or awaits. Some state outlives a single
// call: the items of the open box, the fish picked for a delivery, and label texts kept from the
// scene so that their placeholders can be filled again. The private declare methods bind the
// references, grouped by theme as the popups are.
class CharaControl;
class Image;
class Label;
class LogPop;
class Particles;
class Slider;
class UIItemGet;
class UIRecovery;
class UIWarpEnsyutsu;

class UIPop : public Component {
public:
    // NONE is both the initial value of m_SharePopType and the default argument of SharePop, so a
    // closing call need not name a card.
    enum class SharePopType { NONE, ZOVRA_RESULT, ZUKAN, ZUKANCOMPLETE, TITLE, MENU, ZOVRA_CARD, ENDING };
    // The values serve as indexes into m_PlaceIcons, so a new place has to keep the order of that
    // list.
    enum class WarpPlaceType { HOUSE, AQUA, SHOP };

    // A treasure box's reward
    Ref<Node> m_ItemGetPop, m_ItemGetPopCloseButton, m_RectanAD;
    std::vector<SpriteRef> m_Box01Image, m_Box02Image; // body, closed lid, open lid
    Ref<Node> m_Takara, m_ItemGetImage, m_GetItemWaku, m_Light;
    Ref<Image> m_TakaraBase, m_TakaraFutaClose, m_TakaraFutaOpen;
    // Kept for as long as the reward is open, because ItemGetSyousaiPop builds its detailed list
    // from it. closeBoxReward empties it.
    Records<ItemData::ItemParam> m_GetItemParams;
    // The cards made for m_GetItemParams, in the same order. The last one tells animateBoxReward
    // when the row has slid far enough.
    std::vector<Ref<Node>> m_GetItems;
    Ref<UIItemGet> m_ItemGetSyousaiPop;
    Ref<Image> m_SyousaiBase, m_SyousaiFutaOpen;

    // Without _ItemParams the call closes the reward, even when _Active is true. _BoxID matters on
    // closing too, since it decides whether an interstitial is requested, so pass the same id both
    // times.
    void ItemGetPop(bool _Active, const std::string& _BoxID,
                    std::optional<Records<ItemData::ItemParam>> _ItemParams = {});
    // Lies over an open box reward. The rectangle ad is taken down while the details show and is
    // put back when they close.
    void ItemGetSyousaiPop(bool _Active);

    // A quest's reward
    Ref<Node> m_QuestGetPop, m_QuestGetPopCloseButton, m_QuestRectanAD;
    Ref<Image> m_QuestCustomer, m_QuestPlayer, m_QuestPig, m_QuestGetRod, m_QuestTakara;
    Ref<Node> m_QuestImage, m_QuestGet, m_QuestLight;
    Ref<Label> m_QuestLevel, m_QuestExp;
    Ref<Slider> m_QuestExpGauge;
    Ref<Node> m_QuestLevelUp, m_QuestTap;
    Ref<Image> m_QuestRod;
    Ref<Label> m_QuestPrevLevelLabel, m_QuestNowLevelLabel;

    // Opening ends once the experience has been counted up and added.
    Routine QuestGetPop(bool _Active, Ref<CharaControl> _Customer = {},
                        Shared<PlayerData::PlayerQuestState> _Quest = {});
    // _Lv and _Exp describe the player before the reward, and _GetExp is what it adds. The routine
    // stores the gain itself through AddExp, so a caller must not add it again.
    Routine QuestExpAnimation(int _Lv, int64_t _Exp, int _GetExp);
    // QuestExpAnimation starts this without waiting for it, so the reward's close button can
    // appear while it is still running.
    Routine QuestShowLevelUp(int _PreLv, int _NowLv);
    void CloseQuestLevelUp();
    void UpdateQuestExp();
    void SetQuestLevel(int _Lv);
    // Takes what is still missing for the next level, as SetQuestExpGauge does, and not the
    // player's total.
    void SetQuestExp(int64_t _Exp);
    void SetQuestExpGauge(int _Lv, int64_t _Exp); // _Exp is what the next level still needs

    // Offers of the stage. 01 is ready, 02 still growing, and 03 what was taken.
    Ref<Node> m_Unlock, m_Enter, m_Lock, m_UnlockComplete;
    Ref<Label> m_UnlockNameLabel, m_UnlockCoinLabel;
    Ref<Particles> m_UnlockParticle;
    Ref<Node> m_Open01, m_Open02; // a free box, and one for a video
    Ref<Node> m_Ninjin01, m_Ninjin02, m_Kabu01, m_Kabu02;
    Ref<Node> m_MoneyTree, m_MoneyTree02, m_MoneyTree03;
    Ref<Node> m_DiaFountain, m_DiaFountain02, m_DiaFountain03;
    Ref<Label> m_MoneyTreeLabel, m_MoneyTreeLabel3, m_DiaFountainLabel, m_DiaFountainLabel3;
    Ref<Label> m_NinjinTimerLabel02, m_KabuTimerLabel02, m_MoneyTreeTimerLabel02, m_DiaFountainTimerLabel02;
    // One text serves both labels of its kind. Closing a panel writes it back, which for the
    // fountain restores the "@Dia" placeholder that the next opening replaces.
    std::string m_MoneyTreeText, m_DiaFountainText; // as the scene gave them
    Ref<Node> m_HouchiPop;
    Ref<Label> m_HouchiPriceText;
    std::vector<Ref<Node>> m_Buildings; // by rank

    // _Coin is shown as it stands and also parsed as the price, so it must be text that
    // number::toInt can read.
    void UnlockPop(bool _Active, const std::string& _Name = {}, const std::string& _Coin = {});
    // Runs for four seconds and hides its own popup at the end, so no closing call has to follow.
    Routine UnlockCompleteAnimation();
    void OpenPop01(bool _Active) { m_Open01->setShown(_Active); }
    void OpenPop02(bool _Active) { m_Open02->setShown(_Active); }
    void OpenNinjin01(bool _Active) { m_Ninjin01->setShown(_Active); }
    void OpenNinjin02(bool _Active) { m_Ninjin02->setShown(_Active); }
    void OpenKabu01(bool _Active) { m_Kabu01->setShown(_Active); }
    void OpenKabu02(bool _Active) { m_Kabu02->setShown(_Active); }
    // The amount counts only on opening. A closing call may leave it out, because the label then
    // goes back to the scene's text.
    void OpenMoneyTree(bool _Active, int _Money = 0);
    void OpenMoneyTree02(bool _Active) { m_MoneyTree02->setShown(_Active); }
    void OpenMoneyTree03(bool _Active, int _Money = 0);
    void OpenDiaFountain(bool _Active, int _Dia = 0);
    void OpenDiaFountain02(bool _Active) { m_DiaFountain02->setShown(_Active); }
    void OpenDiaFountain03(bool _Active, int _Dia = 0);
    void closeOffers(); // boxes, fields, tree and fountain, but not their results
    void HouchiPop(bool _Active);

    // Share cards
    Ref<Node> m_SharePop, m_SharePopFrameSmall, m_SharePopFrameNormal, m_SharePopFrameLarge;
    SharePopType m_SharePopType = SharePopType::NONE;
    Ref<Label> m_SharePopFrameSmallShareText, m_SharePopFrameNormalShareText, m_SharePopFrameLargeShareText;
    Ref<Image> m_SharePopFrameSmallPictureZovraResult, m_SharePopFrameSmallPictureZukan;
    Ref<Node> m_SharePopFrameSmallPictureZovraResultFish, m_SharePopFrameSmallPictureZukanFish;
    Ref<Image> m_SharePopFrameSmallPictureTitle, m_SharePopFrameSmallPictureTitlePlayer;
    Ref<Image> m_SharePopFrameSmallPictureMenu, m_SharePopFrameSmallPictureMenuPlayer;
    std::vector<SpriteRef> m_ZukanBaseSprite; // normal, complete
    Ref<Image> m_SharePopFrameNormalPicture, m_SharePopFrameNormalPictureWaku;
    Ref<Image> m_SharePopFrameLargePicture, m_SharePopFrameLargePictureWaku;
    Ref<Node> m_SharePopCardLayout; // the fishing card's frame, which follows a tall screen
    bool m_IsRecording = false;

    void SharePop(bool _Active, SharePopType _SharePopType = SharePopType::NONE, Ref<Node> _Fish = {},
                  const std::string& _FishName = {}, SpriteRef _PlayerSprite = {});
    void Share(); // the card last opened

    // Review requests and the friend link
    Ref<Node> m_ReviewPop1, m_ReviewPop2, m_ReviewPop3, m_LinePop;
    Ref<Label> m_ReviewPop2ReviewText;

    void ReviewPop1(bool _Active) { m_ReviewPop1->setShown(_Active); }
    void ReviewPop2(bool _Active);
    void ReviewPop3(bool _Active) { m_ReviewPop3->setShown(_Active); }
    void LinePop(bool _Active) { m_LinePop->setShown(_Active); }

    // Capsule machines: 01 for skins, 02 for accessories
    Ref<Node> m_Capsule01, m_CapsuleButton01, m_CapsuleButtonOff01;
    Ref<Node> m_Capsule02, m_CapsuleButton02, m_CapsuleButtonOff02;
    Ref<Image> m_CapsuleIcon01;
    Ref<Label> m_CapsuleMoneyLabel01, m_CapsuleDiaLabel01, m_CapsuleMoneyLabel02, m_CapsuleDiaLabel02;
    Ref<Node> m_CapsuleResult, m_CapsuleResultNameFrame, m_CapsuleResultButton, m_CapsuleResultButtonOff, m_TicketIcon;
    Ref<Label> m_CapsuleResultMoneyLabel, m_CapsuleResultDiaLabel, m_CapsuleResultLabel, m_CapsuleResultLabel2;
    Ref<Image> m_CapsuleResultIcon, m_CapsuleResultIcon2;
    // For a prize other than a new skin both frames stay hidden.
    std::vector<Ref<Node>> m_CapsuleResultIconFrame; // normal, pick-up
    std::vector<Ref<Node>> m_CapsuleHelpLabel;       // accessory, new skin, skin already owned
    // Contains the "@Capsule" placeholder. showPrize fills in this copy and not the label's
    // current text, so that one prize can follow another without the earlier name getting in the
    // way.
    std::string m_CapsuleResultText;                 // as the scene gave it

    void ShowCapsulePop01(bool _Active);
    void ShowCapsulePop02(bool _Active);
    void ShowCapsuleResult01(Shared<SkinData::SkinParam> _Skin, CapsuleData::CapsuleCategory _Caregory);
    void ShowCapsuleResult02(Shared<ItemData::ItemParam> _Item, CapsuleData::CapsuleCategory _Caregory);
    void CloseCapsuleResult();

    // Fast travel
    Ref<Node> m_WarpPop, m_WarpObject;
    std::vector<Ref<Node>> m_PlaceIcons; // by WarpPlaceType
    Ref<Label> m_PlaceText, m_WarpText;
    Ref<UIWarpEnsyutsu> m_WarpEnsyutsu;

    void WarpPopOpen(Node& _Self);
    void WarpPopClose();
    void Warp();
    void WarpAqua();
    void WarpEnsyutsu(bool _Active, bool _CM = false);

    // The ending's certificate
    Ref<Node> m_EndingPop, m_EndingPopShareButton, m_EndingPopCloseButton;
    Ref<Label> m_EndingPopPlayerNameText, m_EndingPopDateText;
    Ref<Particles> m_EndingPartyShower;

    void EndingPop(bool _Active);

    // Round fishing
    static constexpr int halfLifeDiamonds = 10;
    Ref<Node> m_Retry, m_RetryBoat;
    Ref<Image> m_RetryChara;
    Ref<Node> m_Recharge, m_LifeHalfButton, m_LifeHalfButtonOff;
    Ref<Label> m_RechargeTimer;
    Ref<Node> m_FishLimit, m_LastBossItemCancelPop;

    void RetryPop(bool _Active);
    void LifePop(bool _Active);
    void FishingLimitPop(bool _Active) { m_FishLimit->setShown(_Active); }

    // Notices
    Ref<Node> m_VideoNgPop;
    // The leading :: is needed because the method LogPop below has the same name as the class and
    // would hide it in this scope.
    Ref<::LogPop> m_LogPop;
    Ref<UIRecovery> m_RecoveryPop;

    void VideoNgPop(bool _Active) { m_VideoNgPop->setShown(_Active); }
    void LogPop(bool _Active);
    void dismiss(Node& notice); // for the button of a popup that only tells something

    // Choosing fish to hand over
    Ref<Node> m_FishList, m_AddFishHeader, m_Content, m_FishEnterButton, m_FishEnterButtonOff;
    // The pattern for a row. SetAddFishListObject makes a copy of it under m_Content for each
    // fish.
    Template m_SimpleListObject;
    std::vector<Ref<Node>> m_SimpleListItems;
    // The ids of the picked fish, kept apart from the marks on the rows, which are what
    // GetSelectCount counts. Whoever changes a mark must call AddSelectItem or RemoveSelectItem to
    // match. Adding does not look for an id that is already there.
    Strings m_SelectItems;
    // Set this before the rows are refreshed. With the initial -1 even a count of 0 has reached
    // the limit, and AddFishListActive would disable each row that is not selected.
    int m_SelectLimit = -1;

    // _PriceMode chooses what the row tells besides the name: the income per hour, or the size
    // computed from _Value.
    void SetAddFishListObject(const std::string& _GUID, Shared<FishData::FishParam> _FishParam, const Strings& _Value,
                              float _IconSize, bool _PriceMode);
    void DeleteFishListObject();
    // Rewrites the tally as well as switching the button, so it is worth calling after a change of
    // selection even if the button stays as it was.
    void AddFishButtonActive(bool _Active);
    void AddFishListActive(const std::string& _FishID, bool _Active);
    int GetSelectCount() const;
    void AddSelectItem(const std::string& _GUID) { m_SelectItems.push_back(_GUID); }
    void RemoveSelectItem(const std::string& _GUID) { removeFirst(m_SelectItems, _GUID); }

    void declare(Fields& fields) override;

private:
    void onCreated() override;
    void onUpdate() override;

    // A new reference needs a line in the declare method of its group, next to the code that uses
    // it.
    void declareRewards(Fields& fields);
    void declareOffers(Fields& fields);
    void declareFishing(Fields& fields);
    void declareSharing(Fields& fields);
    void declareCapsules(Fields& fields);
    void declareTravel(Fields& fields);
    void declareNotices(Fields& fields);
    void declareFishList(Fields& fields);

    // Declaring the type is enough for a function that returns it. The full definition has to be
    // visible where shareCardOf is defined or called.
    struct ShareCard;
    ShareCard shareCardOf(SharePopType type) const;
    // The text is taken by value because a coroutine can outlive the statement that started it,
    // and a reference to a temporary string would then dangle.
    Routine ShareRecordFrame(std::string _ShareText, Ref<Image> _TargetImage);
    Routine CameraRecordFrame(Ref<Image> _TargetImage, int _x, int _y, int _width, int _height,
                              Ref<Node> _StageShaped = {});

    enum class Prize { Accessory, NewSkin, OwnedSkin }; // in the order of m_CapsuleHelpLabel
    Image& showPrize(Prize prize, const std::string& name, SpriteRef picture, int price);

    void dressChest(const std::string& boxId);
    void layOutBoxItems();
    void animateBoxReward();
    Routine revealBox();
    void closeBoxReward(const std::string& boxId);
    void resetQuestReward(CharaControl& customer);
    void closeQuestReward();
    // More than a query: at the top level it also writes the final level, the Max text and an
    // empty gauge before it returns true. Callers then leave the display alone.
    bool showsTopLevel();

    Ref<Label> m_selectTally;
    Template m_prizeCard;
    // The running revealBox, kept so that ItemGetPop can stop it. A reveal left running would go
    // on showing the chest, the ad and the close button after the popup had been closed or opened
    // anew.
    RoutineHandle m_boxReveal;
};
