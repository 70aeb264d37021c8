// Which key holds which field of each record. Writing and reading both follow these lists, so they cannot disagree.
// A list's first field says how many records there are.
#pragma once

#include "game/save/SaveCopy.h"

// Follows a field that is written but never read back.
struct WriteOnly {};
// Follows a field whose stored value, when it is of another kind, is passed over: the field keeps what it had.
struct KeptIfOtherKind {};

// Declared but not defined for records in general, so using a record that has no specialization
// below fails to compile instead of being passed over in silence.
template <class Record>
struct SaveLayout;

// Gives visit two arguments: SAVED(m_Hp) becomes "m_Hp", &Record::m_Hp. The key is the field's own
// name, so renaming a field also renames its key, and saves already written still hold the old
// one. To rename a field, spell the old key out, as is done for m_Control.
#define SAVED(field) #field, &Record::field

template <>
struct SaveLayout<PlayerData::PlayerSystemState> {
    using Record = PlayerData::PlayerSystemState;
    static constexpr auto Section = "m_SystemState";
    // visit is any callable that takes a key and a member pointer and, for some fields, a tag as
    // third argument. It is passed by value, so whatever it gathers must go through a reference or
    // pointer that it holds.
    static void fields(auto visit)
    {
        visit(SAVED(m_PlayerName));
        visit(SAVED(m_BodySkin));
        visit(SAVED(m_RodSkin));
        visit(SAVED(m_BoatSkin));
        visit(SAVED(m_StartDate));
        // Text that DateTime cannot parse is replaced with the present time by
        // SaveDataRecovery::DefaultRecovery after the load.
        visit(SAVED(m_LastDate));
        visit(SAVED(m_Cert));
        visit(SAVED(m_Favorite));
        visit("m_Controll", &Record::m_Control); // spelled so in every save
        visit(SAVED(m_AquaListView));
        visit(SAVED(m_GuideActive));
        visit(SAVED(m_BGMVolume));
        visit(SAVED(m_SEVolume));
    }
};

template <>
struct SaveLayout<PlayerData::PlayerMainState> {
    using Record = PlayerData::PlayerMainState;
    static constexpr auto Section = "m_MainState";
    static void fields(auto visit)
    {
        visit(SAVED(m_Lv));
        visit(SAVED(m_Exp), KeptIfOtherKind()); // taken as it is, or widened, or else left alone
        visit(SAVED(m_Money));
        visit(SAVED(m_Dia));
        visit(SAVED(m_Hp));
        visit(SAVED(m_MaxHp));
        visit(SAVED(m_ChargeRate));
        // DefaultRecovery sets either speed to 1 if it loads as 0 or less.
        visit(SAVED(m_MoveSpeed));
        visit(SAVED(m_BoatSpeed));
        visit(SAVED(m_FishingComeRadius));
        visit(SAVED(m_MaxAqua));
        // The stored value does not outlast the start: GameManager::startUp overwrites it with the
        // first tank's m_FishMax.
        visit(SAVED(m_MaxFish));
    }
};

template <>
struct SaveLayout<PlayerData::PlayerSubState> {
    using Record = PlayerData::PlayerSubState;
    static constexpr auto Section = "m_SubState";
    static void fields(auto visit)
    {
        visit(SAVED(m_StoryNum));
        visit(SAVED(m_QuestLevel));
        // Decides where the player starts only until the intro is complete; after that
        // GameManager::placePlayer uses the home area.
        visit(SAVED(m_LastAreaID));
        visit(SAVED(m_LastPosition));
        visit(SAVED(m_Fishing));
        visit(SAVED(m_Clear));
        visit(SAVED(m_FishingTime));
    }
};

template <>
struct SaveLayout<PlayerData::PlayerItemState> {
    using Record = PlayerData::PlayerItemState;
    static constexpr auto Section = "m_ItemState";
    static void fields(auto visit)
    {
        // SaveItemRecovery takes an item list that loads empty as lost, and then rebuilds the
        // tanks as well.
        visit(SAVED(m_ID));
        visit(SAVED(m_Value));
        visit(SAVED(m_Count));
    }
};

template <>
struct SaveLayout<PlayerData::PlayerAquaState> {
    using Record = PlayerData::PlayerAquaState;
    static constexpr auto Section = "m_AquaState";
    static void fields(auto visit)
    {
        // Tanks are counted by this field, so one that older saves lack must not be put ahead of
        // it.
        visit(SAVED(m_Name));
        // SaveAquaRecovery works this out again from the player's boats, so a stored value lasts
        // only until that repair runs.
        visit(SAVED(m_FishMax));
        visit(SAVED(m_Unlock));
        visit(SAVED(m_LastTime));
        visit(SAVED(m_FoodStartTime));
        visit(SAVED(m_FoodEndTime));
        visit(SAVED(m_FoodState));
        visit(SAVED(m_ThemeID));
        visit(SAVED(m_BackID));
        visit(SAVED(m_FloorID));
        visit(SAVED(m_GUID));
        visit(SAVED(m_AccessoryID));
        visit(SAVED(m_AccessoryLayer));
        visit(SAVED(m_AccessoryPosition));
    }
};

template <>
struct SaveLayout<PlayerData::PlayerFishState> {
    using Record = PlayerData::PlayerFishState;
    static constexpr auto Section = "m_FishState";
    static void fields(auto visit)
    {
        visit(SAVED(m_ID));
        visit(SAVED(m_Count));
        visit(SAVED(m_MaxSize));
        visit(SAVED(m_Reg));
    }
};

template <>
struct SaveLayout<PlayerData::BossFishState> {
    using Record = PlayerData::BossFishState;
    static constexpr auto Section = "m_BossFishState";
    static void fields(auto visit)
    {
        visit(SAVED(m_ID));
        visit(SAVED(m_HP));
    }
};

template <>
struct SaveLayout<PlayerData::PlayerBuildingState> {
    using Record = PlayerData::PlayerBuildingState;
    static constexpr auto Section = "m_BuildingState";
    static void fields(auto visit)
    {
        visit(SAVED(m_ID));
        visit(SAVED(m_Name));
        visit(SAVED(m_Rank));
        visit(SAVED(m_MoneyLevel));
        visit(SAVED(m_LimitLevel));
        visit(SAVED(m_Money));
        visit(SAVED(m_Limit));
        visit(SAVED(m_LastTime));
        visit(SAVED(m_LastMoney));
    }
};

template <>
struct SaveLayout<PlayerData::PlayerQuestState> {
    using Record = PlayerData::PlayerQuestState;
    static constexpr auto Section = "m_QuestState";
    static void fields(auto visit)
    {
        visit(SAVED(m_ID));
        visit(SAVED(m_QuestID));
        visit(SAVED(m_CharaID));
        visit(SAVED(m_Position), WriteOnly());
        // Must hold the six places that canBeRestored names: target, amount, reward, reward
        // amount, experience and the giver's talk. A shorter list makes SaveQuestRecovery step in.
        visit(SAVED(m_Value));
        visit(SAVED(m_Limit));
        visit(SAVED(m_Step));
    }
};

template <>
struct SaveLayout<PlayerData::PlayerEffectState> {
    using Record = PlayerData::PlayerEffectState;
    static constexpr auto Section = "m_EffectState";
    static void fields(auto visit)
    {
        visit(SAVED(m_ID));
        visit(SAVED(m_EffectStartTime));
        visit(SAVED(m_EffectEndTime));
        visit(SAVED(m_EffectState));
    }
};

template <>
struct SaveLayout<SavedCharacter> {
    using Record = SavedCharacter;
    static constexpr auto Section = "m_CharaList";
    static void fields(auto visit)
    {
        // Characters are counted by this key, so it has to stay at the head of the list.
        visit(SAVED(m_CommentNum));
        visit(SAVED(m_CheckEvent));
        visit(SAVED(m_QuestActive));
        visit(SAVED(m_CommentUse));
        visit(SAVED(m_SubType));
        visit(SAVED(m_Counter));
    }
};

template <>
struct SaveLayout<SavedBox> {
    using Record = SavedBox;
    static constexpr auto Section = "m_BoxList";
    static void fields(auto visit)
    {
        // The only field of a box that a load restores, and the one that boxes are counted by.
        visit(SAVED(m_CheckEvent));
        visit(SAVED(m_SubType), WriteOnly());
    }
};

#undef SAVED
