// The player's progress while the game scene is loaded: profile, purse, flags, tanks, inventory, catches and quests.
// Lookups hand out the live record, which callers may change in place. A number outside its list throws.
#pragma once

#include "base/Text.h"
#include "data/Records.h"
#include "engine/scene/Component.h"

class PlayerData : public Component {
public:
    enum class ControlMode { Touch, Joystick, Auto };
    enum class QuestStep { None, Wip, Clear };

    // Fields named ...Date and ...Time hold DateTime's text form, or are empty.
    struct PlayerSystemState {
        std::string m_PlayerName = "つり太郎";
        std::string m_BodySkin = "Body01";
        std::string m_RodSkin = "Rod01";
        std::string m_BoatSkin = "Boat01";
        std::string m_StartDate;
        std::string m_LastDate;
        std::string m_Cert = "新人釣り人";
        std::string m_Favorite = "Fish002";
        ControlMode m_Control = ControlMode::Joystick;
        std::string m_AquaListView = "Main";
        bool m_GuideActive = false;
        float m_BGMVolume = 1;
        float m_SEVolume = 1;
    };
    struct PlayerMainState {
        int m_Lv = 1;
        int64_t m_Exp = 0;
        int m_Money = 0;
        int m_Dia = 0; // only carried along: the diamonds that the player sees are the item "Dia"
        float m_Hp = 100;
        float m_MaxHp = 100;
        float m_ChargeRate = 0.00167f; // life a second
        float m_MoveSpeed = 1;
        float m_BoatSpeed = 1;
        float m_FishingComeRadius = 1;
        int m_MaxAqua = 1; // the unlocked tanks and the next one
        int m_MaxFish = 1;
    };
    struct PlayerSubState {
        int m_StoryNum = 1;
        int m_QuestLevel = 1;
        std::string m_LastAreaID;
        Vec3 m_LastPosition{0};
        int m_Fishing = 0;         // fish hooked
        int m_Clear = 0;           // fish landed
        std::string m_FishingTime; // of the last cast
    };
    struct PlayerAquaState {
        std::string m_Name = "いけす";
        int m_FishMax = 20;
        bool m_Unlock = false;
        std::string m_LastTime; // of the last growth
        std::string m_FoodStartTime;
        std::string m_FoodEndTime;
        float m_FoodState = 1; // growth factor
        std::string m_ThemeID = "Theme00";
        std::string m_BackID = "Back01";
        std::string m_FloorID = "Floor01";
        // Three parallel lists. A slot that is marked for deletion has an empty id.
        Strings m_AccessoryID;
        Strings m_AccessoryLayer;
        std::vector<Vec3> m_AccessoryPosition;
        Strings m_GUID; // the inventory ids of its fish
    };
    // A stack of one item, or one caught fish under a unique id. GameUtils reads the values.
    struct PlayerItemState {
        std::string m_ID;
        Strings m_Value;
        int m_Count = 0;
    };
    struct PlayerFishState {
        std::string m_ID;
        int m_Count = 0;
        float m_MaxSize = 0;
        bool m_Reg = false; // in the picture book
    };
    struct BossFishState {
        std::string m_ID;
        int m_HP = 0;
    };
    struct PlayerBuildingState {
        std::string m_ID;
        std::string m_Name;
        std::string m_Rank;
        int m_MoneyLevel = 0;
        int m_LimitLevel = 0;
        int m_Money = 0; // coins an hour
        int m_Limit = 0;
        std::string m_LastTime; // not a date: MyUtil::GetMsec as text
        int m_LastMoney = 0;    // coins not yet collected
    };
    struct PlayerEffectState {
        std::string m_ID;
        std::string m_EffectStartTime;
        std::string m_EffectEndTime;
        float m_EffectState = 1; // strength
    };
    struct PlayerQuestState {
        std::string m_ID;      // of this one quest
        std::string m_QuestID; // of its definition
        std::string m_CharaID; // the giver's node name
        std::string m_Position;
        Strings m_Value;
        std::string m_Limit; // the date on which it runs out
        QuestStep m_Step = QuestStep::None;
    };

    static inline Ref<PlayerData> m_Instance;

    PlayerSystemState m_SystemState;
    PlayerMainState m_MainState;
    PlayerSubState m_SubState;
    Strings m_EventFlag;
    Records<PlayerAquaState> m_AquaState;
    Records<PlayerItemState> m_ItemState;
    Records<PlayerFishState> m_FishState;
    Records<BossFishState> m_BossFishState;
    Records<PlayerBuildingState> m_BuildingState;
    Records<PlayerQuestState> m_QuestState;
    Records<PlayerEffectState> m_EffectState;

    // Set by the operations below, and cleared when the section is saved.
    bool m_IsUpdatedSystemState = false;
    bool m_IsUpdatedMainState = false;
    bool m_IsUpdatedSubState = false;
    bool m_IsUpdatedEventState = false;
    bool m_IsUpdatedAquaState = false;
    bool m_IsUpdatedItemState = false;
    bool m_IsUpdatedFishState = false;
    bool m_IsUpdatedBossFishState = false;
    bool m_IsUpdatedEffectState = false;
    bool m_IsUpdatedBuildingState = false;
    bool m_IsUpdatedQuestState = false;

    // Profile and settings
    std::string GetPlayerName() const { return m_SystemState.m_PlayerName; }
    std::string GetBodySkin() const { return m_SystemState.m_BodySkin; }
    std::string GetRodSkin() const { return m_SystemState.m_RodSkin; }
    std::string GetBoatSkin() const { return m_SystemState.m_BoatSkin; }
    std::string GetStartDate() const { return m_SystemState.m_StartDate; }
    std::string GetLastDate() const { return m_SystemState.m_LastDate; }
    std::string GetCert() const { return m_SystemState.m_Cert; }
    std::string GetFavorite() const { return m_SystemState.m_Favorite; }
    ControlMode GetControl() const { return m_SystemState.m_Control; }
    bool GetGuideActive() const { return m_SystemState.m_GuideActive; }
    float GetBGMVolume() const { return m_SystemState.m_BGMVolume; }
    float GetSEVolume() const { return m_SystemState.m_SEVolume; }
    void SetPlayerName(const std::string& name) { editSystem().m_PlayerName = name; }
    void SetBodySkin(const std::string& id) { editSystem().m_BodySkin = id; }
    void SetRodSkin(const std::string& id) { editSystem().m_RodSkin = id; }
    void SetBoatSkin(const std::string& id) { editSystem().m_BoatSkin = id; }
    void SetStartDate(); // to today
    void SetlastDate();  // to now
    void SetCert(const std::string& title) { editSystem().m_Cert = title; }
    void SetFavorite(const std::string& fishId) { editSystem().m_Favorite = fishId; }
    void SetControl(ControlMode mode) { editSystem().m_Control = mode; }
    void ChangeAquaListView();
    void SetGuideActive(bool active) { editSystem().m_GuideActive = active; }
    void SetBGMVolume(float volume) { editSystem().m_BGMVolume = volume; }
    void SetSEVolume(float volume) { editSystem().m_SEVolume = volume; }

    // Level, money and life
    int GetLv() const { return m_MainState.m_Lv; }
    int64_t GetExp() const { return m_MainState.m_Exp; }
    int GetMoney() const { return m_MainState.m_Money; }
    int GetDia() const { return m_MainState.m_Dia; }
    float GetLife() const { return m_MainState.m_Hp; }
    float GetMaxLife() const { return m_MainState.m_MaxHp; }
    float GetChargeRate() const { return m_MainState.m_ChargeRate; }
    float GetMoveSpeed() const { return m_MainState.m_MoveSpeed; }
    float GetBoatSpeed() const { return m_MainState.m_BoatSpeed; }
    float GetFishingComeRadius() const { return m_MainState.m_FishingComeRadius; }
    int GetMaxAqua() const { return m_MainState.m_MaxAqua; }
    int GetMaxFish() const { return m_MainState.m_MaxFish; }
    int64_t AddExp(int64_t exp); // also sets the level and the maximum life
    int AddMoney(int64_t coins); // stops at 0 and at the most that the purse holds
    int AddDia(int count) { return editMain().m_Dia += count; }
    void SetLife(int life) { editMain().m_Hp = float(life); }
    void SetMaxLife(int life) { editMain().m_MaxHp = float(life); }
    void SetChargeRate(float rate) { editMain().m_ChargeRate = rate; }
    void SetMoveSpeed(float speed) { editMain().m_MoveSpeed = speed; }
    void SetBoatSpeed(float speed) { editMain().m_BoatSpeed = speed; }
    void SetFishingComeRadius(float radius) { editMain().m_FishingComeRadius = radius; }
    void AddMaxAqua(int count) { editMain().m_MaxAqua += count; }
    void SetMaxFish(int more) { editMain().m_MaxFish += more; } // adds

    // Story position and counters
    int GetStoryNum() const { return m_SubState.m_StoryNum; }
    int GetQuestLevel() const { return m_SubState.m_QuestLevel; }
    std::string GetLastAreaID() const { return m_SubState.m_LastAreaID; }
    Vec3 GetLastPosition() const { return m_SubState.m_LastPosition; }
    int GetFishing() const { return m_SubState.m_Fishing; }
    int GetClear() const { return m_SubState.m_Clear; }
    std::string GetFishingTime() const { return m_SubState.m_FishingTime; }
    void SetStoryNum(int number) { editSub().m_StoryNum = number; }
    void SetQuestLevel(int level) { editSub().m_QuestLevel = level; }
    void SetLastAreaID(const std::string& id) { editSub().m_LastAreaID = id; }
    void SetLastPosition(); // to where the player stands; defined in game/save, since it asks the stage
    void SetLastPosition(Vec3 position) { editSub().m_LastPosition = position; }
    void SetLastPosition(Vec2 position) { SetLastPosition(Vec3(position, 0)); }
    void AddFishing(int count) { editSub().m_Fishing += count; }
    void AddClear(int count) { editSub().m_Clear += count; }
    void SetFishingTime(const std::string& time) { editSub().m_FishingTime = time; }

    // Event flags
    bool CheckEventFlag(std::string_view flag) const { return contains(m_EventFlag, flag); }
    Strings GetEventFlags(std::string_view part) const;
    void AddEventFlag(std::string flag);
    void SetEventFlag(std::string oldFlag, std::string newFlag); // replaces; adds nothing if the old one is missing
    void RemoveEventFlag(std::string_view flag);
    void CheckAllAquaAccEventReg(); // an accessory's id doubles as the flag that it has been owned
    void CheckAllItemAccEventReg();

    // Inventory
    void SetItemState(std::string id, int amount, std::optional<Strings> values = {}); // adds; removes the entry at 0
    void AddFishItemState(std::string guid, int unusedAmount, Strings values = {});
    int CheckItemState(std::string_view id) const; // the count, or -1
    Shared<Strings> GetItemValue(std::string_view id) const;
    void SetItemValue(std::string_view id, int place, std::string value);
    void AddItemValue(std::string_view id, std::string value);
    Strings GetAllItemID(std::string_view part = {}) const;
    Strings GetAllFishItemID() const; // the species of each caught fish
    Strings GetAllFishItemGUID() const;

    // One tank, by its number from 0
    void SetAquaName(int tank, const std::string& name) { editTank(tank).m_Name = name; }
    void SetAquaUnlock(int tank) { editTank(tank).m_Unlock = true; }
    void SetAquaListLastTime(int tank, const std::string& time) { editTank(tank).m_LastTime = time; }
    void SetFoodStartTime(int tank, const std::string& time) { editTank(tank).m_FoodStartTime = time; }
    void SetFoodEndTime(int tank, const std::string& time) { editTank(tank).m_FoodEndTime = time; }
    void SetFoodState(int tank, float factor) { editTank(tank).m_FoodState = factor; }
    void SetAquaTheme(int tank, const std::string& id) { editTank(tank).m_ThemeID = id; }
    void SetAquaBack(int tank, const std::string& id) { editTank(tank).m_BackID = id; }
    void SetAquaFloor(int tank, const std::string& id) { editTank(tank).m_FloorID = id; }
    void SetAquaAccessory(int tank, std::string id, std::string layer, Vec3 position);
    void UpdateAquaAccessory(int tank, int slot, std::string layer, Vec3 position);
    void RemoveAquaAccessory(int tank, int slot); // only marks it, so that the other slots keep their numbers
    void RemoveAquaAccessoryEnter(int tank);      // removes the marked ones
    int CheckAquaAccessory(int tank, std::string_view id) const;
    void AddAquaState(int tank, std::string guid); // even if it is full
    void RemoveAquaState(std::string_view guid, int tank);
    Shared<Strings> GetAquaFishList(int tank) const; // absent when it holds no fish

    // All tanks
    void AddAquaState(std::string guid); // into the first with room, locked or not
    void RemoveAquaState(std::string_view guid);
    Strings GetAquaAllFishList() const;
    Strings GetAquaFishList(std::string_view speciesId) const;
    int GetAquaFishMax() const;    // of the unlocked tanks
    int GetAquaFishLimit() const;  // free places; may be negative
    void SetAquaFishMax(int more); // adds
    int CheckAllAquaAccessory(std::string_view id) const;

    // Catch records and bosses
    void SetFishState(std::string id, float size); // counts one catch
    void SetFishReg(std::string_view id);
    bool CheckFishReg(std::string_view id) const;
    int CheckFishState(std::string_view id) const; // times caught, or -1
    int CheckFishRegCount() const { return int(GetFishRegList().size()); }
    Strings GetFishRegList() const;
    std::string GetMostFishing() const;
    void SetBossFishLife(std::string_view id, int life);
    int GetBossFishLife(std::string_view id) const; // -1 for a fish that is no boss

    // Buildings
    void SetBuildingRank(std::string_view id, const std::string& rank);
    void SetBuildingMoneyLevel(std::string_view id, int level);
    void SetBuildingLimitLevel(std::string_view id, int level);
    void SetBuildingMoney(std::string_view id, int moreCoinsAnHour); // adds
    void SetBuildingMoneyLimit(std::string_view id, int limit);
    void SetBuildingLastTime(std::string_view id, const std::string& time);
    void SetBuildingLastMoney(std::string_view id, int coins);
    Shared<PlayerBuildingState> GetBuildingState(std::string_view id) const;

    // Quests
    void AddQuestState(Shared<PlayerQuestState> quest);
    void SetPlayerQuestStep(std::string_view id) { setQuestStep(id, QuestStep::Wip); }
    void SetPlayerQuestClear(std::string_view id) { setQuestStep(id, QuestStep::Clear); }
    Shared<PlayerQuestState> GetPlayerQuestState(std::string_view id) const;
    Shared<PlayerQuestState> GetPlayerQuestStateCharaID(std::string_view charaId) const;
    Shared<PlayerQuestState> GetPlayerQuestStateQuestID(std::string_view questId) const;
    int GetPlayerQuestClear() const; // how many are cleared

    // Timed effects. Starting one refreshes a running one of its family.
    void SetEffectState(std::string id, std::string startTime, std::string endTime, float strength);
    void RemoveEffectState(std::string_view id);

private:
    void onCreated() override { m_Instance = this; }

    // These set the section's changed mark.
    PlayerSystemState& editSystem();
    PlayerMainState& editMain();
    PlayerSubState& editSub();
    PlayerAquaState& editTank(int tank);
    std::vector<PlayerBuildingState*> editBuildings(std::string_view id);
    void setQuestStep(std::string_view id, QuestStep step);
};
