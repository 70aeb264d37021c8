// The hub of the game scene's screens: it holds every panel and receives every button.
// A handler plays its sound, then hands the action to the component that owns it; routines started here run on the hub.
#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"

// Forward declarations are enough here because panels are held by Ref and handlers take
// references. A source file that calls into a panel includes that panel's header itself, which
// keeps a change in one panel from rebuilding every user of the hub.
class Label;
class UIAquaCustomizeObject;
class UIAquaFishList;
class UIAquaFishObject;
class UIAquaFood;
class UIAquaFooter;
class UIAquaHeader;
class UIAquaMove;
class UIAquaPop;
class UIBook;
class UIBuildingFooter;
class UIBuildingHeader;
class UIBuildingPop;
class UICapsule;
class UIFade;
class UIFishing;
class UIFooter;
class UIHeader;
class UIIntro;
class UIItem;
class UIMap;
class UIPop;
class UIProfile;
class UIQuest;
class UIResult;
class UISetting;
class UIShop;
class UIShutter;
class UISkin;
class UIText;
class UITutorial;

// Panels are public, so other code reaches them through the hub and calls them directly. Handlers
// come in two kinds: those with a parameter are told what was tapped, by id, node or row, and
// those without one act on a choice made before. Opening a window and confirming it are therefore
// separate calls, and the order between them matters.
class UIManager : public Component {
public:
    // Set when the hub is created and empty until then, so nothing may go through it earlier. A
    // hub created later takes the place of the former one.
    static inline Ref<UIManager> m_Instance;

    // The town view
    Ref<Node> m_Main;
    // Its purse labels are written straight from UpdateCoin, so they must stay public there. Init
    // also sets its guide button from the save.
    Ref<UIHeader> m_Header;
    // Its life gauge is the source for RechargeLife, and its cast hint is refreshed from UIUpdate.
    Ref<UIFooter> m_Footer;
    Ref<Node> m_Info;
    Ref<UIFishing> m_Fishing;
    Ref<UIText> m_Text;
    // Its rows call OnItemCheck and OnItemDeliveryMenuSelect on this hub with their own ids.
    Ref<UIItem> m_Item;
    // Unlike the other purses, this one refreshes itself when UpdateCoin asks it to.
    Ref<UIShop> m_Shop;
    Ref<UICapsule> m_Capsule;
    Ref<UIResult> m_Result;
    Ref<UIQuest> m_Quest;
    Ref<UIMap> m_Map;
    // Its sliders are set in Init from the saved volumes, next to the sound manager's own values.
    Ref<UISetting> m_Setting;
    Ref<UIProfile> m_Profile;
    Ref<UISkin> m_Skin;
    Ref<UIBook> m_Book;
    // Holds the stage's offers, which OnPopOff closes, and three more purses of the capsule
    // windows, which UpdateCoin keeps up to date.
    Ref<UIPop> m_Pop;

    // The aquarium view
    Ref<Node> m_Aqua;
    // Shows the diamonds in two places, so UpdateCoin writes one label more here than in other
    // headers.
    Ref<UIAquaHeader> m_AquaHeader;
    // Its Init is the first call of the hub's Init. Its fish count is set on each change to the
    // aquarium view, not by Init.
    Ref<UIAquaFooter> m_AquaFooter;
    Ref<UIAquaFishList> m_AquaFishList;
    Ref<UIAquaMove> m_AquaMove;
    Ref<Node> m_AquaCustomize, m_AquaCustomizeDelete;
    Ref<UIAquaFood> m_AquaFood;
    Ref<UIAquaPop> m_AquaPop;

    // The exhibit view
    Ref<Node> m_Building;
    // Has a purse of its own, because the town header is hidden while this view is open.
    Ref<UIBuildingHeader> m_BuildingHeader;
    Ref<UIBuildingFooter> m_BuildingFooter;
    Ref<UIBuildingPop> m_BuildingPop;

    // Over every view
    Ref<UIIntro> m_Intro;
    Ref<UITutorial> m_Tutorial;
    Ref<Node> m_HeaderFrame, m_FooterFrame;
    Ref<UIFade> m_MidFade; // below the dialogue window
    Ref<UIFade> m_Fade;
    Ref<UIShutter> m_Shutter;
    float m_adjY = 0; // how far the bars have moved outwards on a tall screen

    // Expects the panels to be wired, and may correct the save: a negative purse becomes 0.
    void Init(); // once the save is loaded
    // Meant for each frame, as the cast hint needs. It reads the player's position, so the player
    // must exist.
    void UIUpdate();
    // Stores nothing. Change the player's data first and then call this, also when only the
    // diamonds have changed; in that case pass the present money.
    void UpdateCoin(int _Num); // shows the given total, and reads the diamonds anew
    // This and the next two switch nodes and play no sound. Buttons go through the OnChangeScreen
    // handlers, which let the game manager make the change.
    void ChangeUIStage();
    void ChangeUIAqua();
    void ChangeUIBuilding();
    void OnPopOff(); // so that no offer of the stage stays open under a full screen
    // Takes a share of the whole gauge, not points of life: 0.5 adds half a gauge.
    void RechargeLife(float _num);
    void SetFishPointerSpeed(float _Speed); // of the battle's pointer

    // Leaves open offers alone, whereas the way into the aquarium closes them.
    void OnChangeScreenMain();
    void OnChangeScreenAqua();
    // Changes the saved setting as well as the button, through the header.
    void OnChangeGuideActive(bool _Active);

    // Offers of the stage
    void OnUnlockPopEnter();
    void OnUnlockPopCancel();
    void OnOpenPopEnter01(); // a free box
    void OnOpenPopEnter02(); // a box for a video
    void OnOpenPopEnter04(); // carrots
    void OnOpenPopEnter05(); // turnips
    void OnOpenPopEnter06(); // the fountain
    void OnOpenPopEnter07(); // the money tree
    void OnClosePopDiaFountain03();
    void OnClosePopMoneyTree03();
    void OnOpenPopCancel();

    // Talking and looking
    void OnShowText();
    void OnNextText();
    void OnSelect01();
    void OnSelect02();
    void OnTargetChecking();

    // Fishing
    void OnFishingStart();
    void OnFishingCancel();
    void OnShowFishingLitePop();
    void OnCloseFishingLitePop();
    void OnRechargeHalf();
    void OnRechargeAll();
    void OnFishingTap();
    void OnFishingResultClose();
    void OnLockChange();
    void OnRetryFishing();
    void OnRetryCancel();
    void OnCancelBaitItem();
    void OnCloseFishingLimit();

    // Items and deliveries
    void OnShowItem();
    void OnCloseItem();
    void OnChangeTab(Node& _Tab);
    // Called by the use button of a bag row, with the id that the row was built for.
    void OnItemCheck(const std::string& _ItemID);
    void OnEnterItem();
    void OnCancelItem();
    void OnShowQuick();
    void OnCloseQuick();
    // Called by the send button of a bag row, which appears when the player holds as many as were
    // asked for.
    void OnItemDeliveryMenuSelect(const std::string& _ID);
    // Needs no id, since the bag keeps the choice in m_SendItemID once its send window has been
    // opened.
    void OnItemDeliveryMenuEnter();
    // Closing the send window restores its question but leaves m_SendItemID set, so that id alone
    // does not prove that a delivery was confirmed.
    void OnItemDeliveryMenuCancel();
    void OnFishDeliveryMenuSelect(UIAquaFishObject& _Self);
    void OnFishDeliveryMenuLockChange(UIAquaFishObject& _Self); // of the donation list too
    void OnFishDeliveryMenuEnter();
    void OnFishDeliveryMenuClose();

    // Shops
    void OnItemBuyShow(const std::string& _ItemID);
    void OnShopFoodLookShow(const std::string& _ItemID);
    void OnShopCustomizeLookShow(const std::string& _ItemID);
    void OnShopTicketLookShow(const std::string& _ItemID);
    void OnItemLookShow(const std::string& _ItemID);
    void OnItemBuyEnter();
    void OnItemBuyCancel();
    void OnItemCountPlus();
    void OnItemCountMinus();
    void OnShopFoodBuyEnter();
    void OnShopFoodBuyCancel();
    void OnItemCustomizeBuyEnter();
    void OnItemCustomizeBuyCancel();
    void OnShopTicketBuyEnter();
    void OnShopTicketBuyCancel();
    void OnItemLookEnter();
    void OnItemLookCancel();
    void OnItemEquipEnter();
    void OnItemEquipCancel();
    void OnShopClose();

    // Boxes and capsule machines
    void OnCloseBoxResult();
    void OnCloseCapsuleMenu();
    void OnEnterCapsule();
    void OnCloseCapsuleResult();
    void OnShowCapsuleLineUp01();
    void OnShowCapsuleLineUp02();
    void OnCloseCapsuleLineUp01();
    void OnCloseCapsuleLineUp02();

    // The map and the settings
    void OnShowMap();
    void OnCloseMap();
    void OnCheckFastTravel(Node& _Icon);
    void OnShowSetting();
    void OnCloseSetting();
    void OnChangeSetting();
    void OnChangeHowto();
    void OnChangeSilentBGM();
    void OnChangeSilentSE();
    void OnSlideBGM();
    void OnSlideSE();
    void OnShowSettingTutorial(Node& _Topic);

    // Profile and skins
    void OnShowProfile();
    void OnCloseProfile();
    void OnChangeName();
    void OnShowSkin();
    void OnCloseSkin();
    void OnEnterSkin();
    void OnChangeCharaTab();
    void OnChangeRodTab();
    void OnChangeBoatTab();
    void OnChangeChara(Node& _Slot);
    void OnChangeRod(Node& _Slot);
    void OnChangeBoat(Node& _Slot);
    void OnNextSkinPage();
    void OnPrevSkinPage();

    // The picture book
    void OnShowBook();
    void OnCloseBook();
    void OnShowBookFish(Node& _Entry);
    void OnCloseBookFish();
    void OnNextBook();
    void OnBackBook();
    void OnNextBook10();
    void OnBackBook10();
    void OnNextBookState();
    void OnBackBookState();

    // Buildings
    void OnBuildingOpen();
    void OnBuildingClose();
    void OnBuildingMenuClose();
    void OnAddFishOpen();
    void OnAddFishClose();
    void OnAddFishEnter();
    void OnAddFishListSelect(UIAquaFishObject& _Self);
    void OnAddMoneyOpen();
    void OnAddMoneyClose();
    void OnAddMoneyEnter();
    void OnAddEnterClose();
    void OnGetCoin();

    // The quest board
    void OnShowQuest();
    void OnCloseQuest();
    void OnShowQuestDetail(const std::string& _GUID);
    void OnCloseQuestDetail();
    void OnShowQuestDetailMap();
    void OnEnterQuest(const std::string& _GUID);
    void OnEnterQuestDetail(Node& _Button);
    void OnShowReword(const std::string& _GUID);
    void OnCloseReword();
    void OnEnterReword();
    void OnQuestReloadShow();
    void OnQuestReloadClose();
    void OnQuestReloadEnter();
    void OnCloseQuestGetPop();
    void OnCloseQuestLevelUp();

    // Tanks and their fish
    void OnAquaChangeName();
    void OnAquaMenuChange();
    // Shares its name with the fish form further down; the argument's type picks between them.
    // Taking the address of either one needs the type spelled out.
    void OnAquaListSelect(Node& _Button); // a tank
    void OnAquaListPrev();
    void OnAquaListNext();
    void OnAquaShowUI();
    void OnAquaCloseUI();
    void OnAquaFishViewChange();
    void OnAquaShowFishList();   // to sell
    void OnAquaShowFishList02(); // to move
    void OnAquaShowFishList03(); // to look
    void OnAquaCloseFishList();
    void OnAquaListSelect(UIAquaFishObject& _Self); // a fish
    void OnAquaLockChange(Node& _Row);
    void OnAquaAllSelect();
    void OnAquaAllReset();
    void OnAquaFishMoveCheck();
    void OnAquaMoveSelect(Node& _Row);
    void OnAquaFishMoveEnter();
    void OnAquaFishMoveCancel();
    void OnAquaUnlockCheck();
    // Overloads the form without a parameter. Scenes know the two by different names, so renaming
    // this one in code does not rename it there.
    void OnAquaUnlockCheck(Node& _Tank); // scenes call this form OnAquaUnlockCheckTank
    void OnAquaUnlockEnter();
    void OnAquaUnlockCancel();
    void OnAquaFishSellCheck();
    void OnAquaFishSellEnter();
    void OnAquaFishSellCancel();

    // Feeding and customising
    void OnAquaOpenFoodList();
    void OnAquaFoodCheck(Node& _Check);
    void OnAquaCloseFoodList();
    void OnAquaFoodEnter(Node& _Check);
    void OnAquaAdFoodEnter(Node& _Check);
    void OnAquaFoodCancel(Node& _Check);
    void OnAquaShowCustomize();
    void OnAquaCloseCustomize();
    void OnAquaEnterCustomize();
    void OnAquaShowCustomizeAccessory();
    void OnAquaEnterCustomizeAccessory();
    void OnAquaShowDeleteCustomizeAccessory();
    void OnAquaEnterDeleteCustomizeAccessory();
    void OnAquaChangeThemeTab();
    void OnAquaChangeBackTab();
    void OnAquaChangeFloorTab();
    void OnAquaChangeAccessoryTab();
    void OnAquaChangeCustomizePage(int _Page);
    void OnAquaChangeCustomizeItem(UIAquaCustomizeObject& _Target);
    void OnAquaEnterCustomizeUnlock01();
    void OnAquaCancelCustomizeUnlock01();
    void OnAquaEnterCustomizeUnlock02();
    void OnAquaCancelCustomizeUnlock02();

    // Reviews, sharing and links
    void OnReview2Show();
    void OnReview3Show();
    void OnReview();
    void OnReview2Close();
    void OnReview3Close();
    void OnShareZovraResultOpen();
    void ShareZovraResult(Ref<Node> _Fish, const std::string& _FishName);
    void OnShareZukanOpen();
    void OnShareZukan(Ref<Node> _Fish, const std::string& _FishName);
    void OnShareMenuOpen();
    void OnShareZovraCardOpen();
    void OnShareEnding();
    void OnSharePopClose();
    void OnLine();
    void OnSelfAds();
    void OnPrivacy();

    // The tutorial book
    void OnShowMainTutorial(int _Num);
    void OnCloseMainTutorial();
    void OnNextTutorial();
    void OnBackTutorial();
    void OnShowClearTutorial();
    void OnCloseClearTutorial();

    // The opening
    void OnShowIntro();
    void OnCloseIntro();
    void OnShowIntroCreate(bool _Animation);
    void OnCloseIntroCreate();
    void OnChangeIntroChara();
    void OnChangeIntroName();
    void OnShowIntroCreateEnter();
    void OnCloseIntroCreateEnter();
    void OnEnterIntroCreate();

    // Restoring the save
    void OnShowRecoveryPop();
    void OnStartRecovery();

    // For developers
    bool m_Active = true;
    int m_SkinNum = 0;
    void DebugCoin();
    void DebugDia();
    void DebugLevel();
    void DebugUI();
    void DebugSkin();
    void DebugCrashTest();

    // The work is split among the private helpers below, one for the panels and the rest for
    // groups of handlers.
    void declare(Fields& fields) override;

private:
    // Runs before Init, which needs a loaded save; the instance is therefore known while the
    // panels are still blank.
    void onCreated() override { m_Instance = this; }

    // A new panel belongs here as well as among the members above, or its Ref stays unfilled.
    void declarePanels(Fields& fields);
    // A new handler belongs in the group of its screen, so that scenes can find it by name.
    void declareTownHandlers(Fields& fields);
    void declareScreenHandlers(Fields& fields);
    void declareEconomyHandlers(Fields& fields);
    void declareAquariumHandlers(Fields& fields);
    void declareMiscHandlers(Fields& fields);
};
