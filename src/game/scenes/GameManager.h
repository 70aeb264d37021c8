// The root of the game scene: it starts the scene up, drives every frame, and is the way to all the other hubs.
// It also offers what all of them need: items and money, the three views, skins, music and the daily resets.
#pragma once

#include "base/DateTime.h"
#include "base/Text.h"
#include "engine/scene/Component.h"

#include <optional>

class AquaControl;
class Camera;
class EventControl;
class EventObject;
class FishControl;
class FishData;
class GameAqua;
class GameMain;
class GuideMarker;
class ItemData;
class MoveControl;
class PlayerControl;
class SaveDataControl;
class SaveDataRecovery;
class SkinData;
class TextData;
class TouchController;
class UIManager;
struct TextEntry;

class GameManager : public Component {
public:
    enum class CameraMode { None, Title, Stage, Aqua, Building };
    static constexpr int Starting = 0, Ready = 1, LoadError = -1; // the values of m_IsInit
    static constexpr float NoFade = -1;                           // as the time of a change of music

    static inline Ref<GameManager> m_Instance;

    Ref<Node> m_SubCamera; // holds both cameras, and the clip "CameraZoom"
    Ref<Camera> m_CharaCamera, m_LightCamera;
    Ref<GameMain> m_Main;
    Ref<GameAqua> m_Aqua;
    Ref<AquaControl> m_Building;
    Ref<PlayerControl> m_Player;
    Ref<MoveControl> m_Move;
    Ref<TouchController> m_Touch;
    Ref<SaveDataControl> m_Save;
    Ref<SaveDataRecovery> m_SaveRecovery;
    Ref<UIManager> m_UI;
    Ref<EventControl> m_Event;
    Ref<GuideMarker> m_Marker;
    Ref<TextData> m_Text;
    Ref<FishData> m_Fish;
    Ref<ItemData> m_Item;
    Ref<SkinData> m_Skin;

    int m_IsInit = Starting;
    std::string m_LogCheck;       // the steps of the start-up that are done
    std::string m_BeforeLastDate; // when the player was last here before this start or return
    std::string m_PlayBGM;        // the track that plays or is about to
    bool m_TestMode = false;      // rewarded videos count as watched

    bool hasLoaded() const { return m_loaded; } // the save is whole
    void LimitFunction(); // opens the features that the player has been taught (GameManagerGates.cpp)

    // Touch and the name keyboard (GameManagerFrame.cpp)
    void ScreenTouchStop(); // a walk goes on: see MoveControl::ScreenTouchUp
    void ScreenTouchStart();
    void ChangeName();
    static std::string cleanName(std::string_view typed); // cut to the limit, then rid of what a name may not hold

    // Items and money (GameManagerItems.cpp)
    void AddItem(const std::string& _ID, int _Num, std::optional<Strings> _Value = {});
    void giveItem(const std::string& id, int count = 1); // with the values of its row in the item table
    int RemoveItem(const std::string& _ID, int _Num);    // what is left, or -1
    void UseMoney(int _Value);
    void refreshMoneyLabels();
    int CheckFishValue(const std::string& _FishID, float _Size) const;
    void SellFish(const std::string& _UniqueID, const std::string& _FishID, float _Size);
    Strings UpdatePlayerData(const FishControl& _Fish, float _FishSize); // records a catch, and gives its values
    void AddItemFish(const std::string& _GUID, Strings _Value);
    void UpdateFishLock(const std::string& _GUID, bool _Lock);
    static int64_t CheckExp(int _NowLv, int64_t _NowExp); // still needed to finish that level

    // Objects that are used up, for good or for a while (GameManagerDaily.cpp)
    void CheckOnce(EventObject& _Event, const std::string& _EventID);
    void CheckTimer(Node& _Self, const std::string& _EventID);
    void ResetTimerObject(Node& _Self, const std::string& _EventID);
    void rememberLastDate(); // sets m_BeforeLastDate
    DateTime lastVisit() const;

    // Views and skins (GameManagerViews.cpp)
    void ChangeCameraMode(CameraMode _Mode);
    void setCameraSize(float halfHeight);
    void showTankFloor(bool above); // lifts the tank into view over the decoration menu, or lets it down
    void ChangeAqua();
    void ChangeBuilding();
    void ChangeMain();
    void ChangeMainEvent();
    void SetPlayerPosition(Vec2 _position); // of the figure, which stands above the player's node
    void ChangeSkin(const std::string& _ID);

    // Music (GameManagerMusic.cpp). An empty name means the present track.
    void PlayBGM(const std::string& _BGM, float _Time);
    void StopBGM(float _Time);
    Routine ChangeBGM(std::string _BGM, float _Time);
    void ChangeAreaBGM(const std::string& _BGM);
    void StartLoopSE(const std::string& _SEName, float _Time);
    void StopLoopSE(const std::string& _SEName);

    void declare(Fields& fields) override;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;

    // Start-up (GameManager.cpp)
    Routine startUp();
    bool loadOrBegin();
    void InitFirst();
    void placePlayer();
    void runDailyChecks();
    void writeBackup();
    void passed(std::string_view step);
    Routine InitCheck();
    Routine RecoverySendEvent();

    void dispatchTouch();
    bool stageTakesTouches() const;
    void frameRoom();
    void EnterName();

    void exchangePowerItems();
    void enterView(CameraMode mode);
    void startMusic(float fadeSeconds);
    Routine loadAndPlay(std::string track, float fadeSeconds);
    Routine LoopSE(std::string effect, float period);

    void declareDebugAids(Fields& fields); // GameManagerDebug.cpp
    void SaveTest();
    void SkipTest();
    void TestMode();
    void UnlockSkin();
    void UnlockAcc();
    void UnlockItem();
    void UnlockFish();
    void UnlockBook();
    void PowerTest() { exchangePowerItems(); }
    void TestCheck();
    void HyperTest();
    void DebugLevel() { gainLevels(1); }
    void DebugLevel10() { gainLevels(10); }
    void DebugLevel100() { gainLevels(100); }
    void gainLevels(int count);

    Color m_aquaTint;
    bool m_loaded = false;
    bool m_framing = false; // the cameras stand off the player, to keep a room in view
    bool m_IsTouch = false; // a press has been passed on, and its release not yet
    std::shared_ptr<const TextEntry> m_Keyboard;
    RoutineHandle m_ChangeBGM, m_musicStart, m_soundLoop;
};
