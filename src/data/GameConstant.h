// The fixed numbers and names that the game scene shares, and the experience curve.
// Lengths are world units unless a name says UI or SCREEN; times are seconds.
#pragma once

#include "base/Math.h"

#include <array>
#include <cstdint>

class GameConstant {
public:
    GameConstant() = delete;

    // Level L takes 10 x L² experience, and experience 0 is level 1.
    static int CalcExp(int level);
    static int64_t ALLExp(int level); // the total at which the level ends
    static int64_t NextExp(int level, int64_t exp) { return ALLExp(level) - exp; }
    static int NowLevel(int64_t exp);

    // Screen, map and camera
    static constexpr Vec2 SCREEN_BASE_SIZE{640, 1136}; // for camera fitting only: the UI stage is 1120 high
    static constexpr Vec2 STAGE_MAP_SIZE{179.2f, 234.24f};
    static constexpr Vec2 UI_MAP_SIZE{1786, 2370};
    static constexpr Vec2 UI_MINIMAP_SIZE{1376, 1800};
    static constexpr float CAMERA_SIZE_STAGE = 7.2f;
    static constexpr float CAMERA_SIZE_AQUA = 5.67f;
    static constexpr auto CAMERA_ZOOM_ANIMATION = "CameraZoom";
    static constexpr auto UI_LISTMODE_MAIN = "Main";
    static constexpr auto UI_LISTMODE_SIMPLE = "Simple";

    // Counts and limits
    static constexpr int ACC_MAX_COUNT = 248;
    static constexpr int SKIN_LIST_COUNT = 10;         // skins to a page
    static constexpr int SKIN_CHARA_MAX = 13;          // pages
    static constexpr int SKIN_ROD_MAX = 2;             // pages
    static constexpr int SKIN_BOAT_MAX = 2;            // pages
    static constexpr int CAPSULE_SKIN_MONEY = 10;      // diamonds
    static constexpr int CAPSULE_ACCESSORY_MONEY = 10; // diamonds
    static constexpr int UI_NAME_LIMIT = 6;
    static constexpr int UI_CUSTOMIZEICON_LIMIT = 8;
    static constexpr int AQUA_MAX_COUNT = 10;
    static constexpr int AQUA_ACCESSORY_MAX = 20;

    // Fishing
    static constexpr float FISHING_USE_LIFE = 0;
    static constexpr float FISHING_CHECK_RAY = 0.01f;
    static constexpr Vec2 FISHING_GAUGE_SIZE{516, 46};
    static constexpr float FISHING_GAUGE_GREAT = 0.3f;
    static constexpr float FISHING_GAUGE_NICE = 1;

    // Colours of the gauges and of list rows
    static constexpr Color FISHING_LIFE_DEEPBLUE = Color::hex(0x0F204A);
    static constexpr Color FISHING_LIFE_DEFAULTBLUE = Color::hex(0x1899D6);
    static constexpr Color FISHING_LIFE_BLUE = Color::hex(0x32F5FB);
    static constexpr Color FISHING_LIFE_RED = Color::hex(0xF42867);
    static constexpr Color FISHING_LIFE_YELLOW = Color::hex(0xFFEB99);
    static constexpr Color FISHING_LIFE_PURPLE = Color::hex(0x9494FF);

    // The aquarium building: entry L is the price of level L + 1, its coin limit and its name.
    static constexpr std::array BUILDING_UPGRADE_MONEY{5000, 10000, 15000, 20000, 30000, 50000, 100000};
    static constexpr std::array BUILDING_HOLD_MONEY{2000, 3500, 5000, 6500, 9000, 14000, 20000};
    static constexpr std::array<const char*, 7> BUILDING_RANK_NAME{"しょぼい水族館", "ふつーの水族館", "いい水族館",
                                                                   "話題の水族館",   "人気の水族館",   "大人気の水族館",
                                                                   "伝説の水族館"};

    // Inside a tank
    static constexpr float AQUA_SPAWN_TIME = 30;
    static constexpr int AQUA_SPAWN_LAYER = 100;
    static constexpr Vec2 AQUA_SIZE_HALF{2, 3};
    // A back, floor or theme is drawn three times side by side, each 12 wide; swimmers keep a margin inside.
    static constexpr float AQUA_SCENERY_HALF_WIDTH = 18;
    static constexpr float AQUA_SCENERY_MARGIN = 1.5f;
    static constexpr Vec2 AQUA_SIZE_VERT{0.1f, 3}; // a swimmer's bob: height, duration
    static constexpr float AQUA_SIZE_MID = -1;
    static constexpr float AQUA_SIZE_WALKLIMIT = -1.8f;
    static constexpr float AQUA_SIZE_FLOOR = -3;
    static constexpr Vec2 AQUA_FISH_SPEED{10, 20}; // least, most
    static constexpr Vec2 AQUA_FISH_WAIT{3, 5};    // least, most
    static constexpr float AQUA_FISH_SIZE = 0.4f;
    // How far the tank view looks down from the tank's middle: the floor, from -3, then clears the name plate.
    static constexpr float AQUA_VIEW_LIFT = 0.6f;
    static constexpr float AQUA_CUSTOMIZE_LIFT = 1.5f; // the floor, from -3.1, then clears the decoration menu
    static constexpr Vec3 AQUA_ACCESSORY_POSITIONMAX{3.2f, 4, 0};
    static constexpr Vec3 AQUA_ACCESSORY_POSITIONMIN{-3.2f, -3.1f, 0};

    // Animator triggers
    static constexpr auto ANIME_MOVE_UP = "Up";
    static constexpr auto ANIME_MOVE_DOWN = "Down";
    static constexpr auto ANIME_MOVE_LEFT = "Left";
    static constexpr auto ANIME_MOVE_RIGHT = "Right";
    static constexpr auto ANIME_MOVE_WAIT = "Wait";
    static constexpr auto ANIME_RIDEOUT_ALL = "Out";
    static constexpr auto ANIME_FISHING_UP = "FISHING_UP";
    static constexpr auto ANIME_FISHING_DOWN = "FISHING_DOWN";
    static constexpr auto ANIME_FISHING_SIDE = "FISHING_SIDE";
    static constexpr auto ANIME_FISHING_CAST = "FISHING_CAST";
    static constexpr auto ANIME_FISHING_BATTLE = "FISHING_BATTLE";
    static constexpr auto ANIME_FISHING_CATCH = "FISHING_CATCH";

    // Clips
    static constexpr auto ANIME_BOAT_WAVE = "Boat_Wave";
    static constexpr auto UIANIME_TEXT_SHOW = "UI_Talk";
    static constexpr auto UIANIME_FISHING_POINTER = "UI_FishingMove";
    static constexpr auto FISH_LIST_ANIMATION = "UI_ListObjectShow";

    // Node names, placeholders and units of the screens
    static constexpr auto UI_SHOP_SPRITE = "Sprite_001";
    static constexpr auto UI_NAME_REPLACE = "@Name";
    static constexpr auto UI_TEXT_HOUR = "/時";
    static constexpr auto UI_TEXT_CATEGORY = "種類";
    static constexpr auto UI_TEXT_SIZE = "cm";

    // Tags, names and layers of the stage
    static constexpr auto STAGE_TAG_BASE = "BASE";
    static constexpr auto STAGE_TAG_SEA = "SEA";
    static constexpr auto STAGE_TAG_AREA = "AREA";
    static constexpr auto STAGE_TAG_STEP = "STEP";
    static constexpr auto STAGE_TAG_WALL = "WALL";
    static constexpr auto STAGE_TAG_EVENT = "EVENT";
    static constexpr auto STAGE_TAG_FISH = "FISH";
    static constexpr auto STAGE_TAG_NPC = "NPC";
    static constexpr auto STAGE_TAG_BUILDING = "BUILDING";
    static constexpr auto OBJECT_EVENT_UNLOCK = "UnlockArea";
    static constexpr auto OBJECT_EVENT_BRIDGE = "UnlockBridge";
    static constexpr auto OBJECT_EVENT_AREA = "ChangeArea";
    static constexpr auto OBJECT_EVENT_BUILDING = "Building";
    static constexpr auto OBJECT_LAYER_LIGHTSEA = "LightSeaLayer";
    static constexpr auto OBJECT_LAYER_SAND = "SandLayer";
    static constexpr auto OBJECT_LAYER_BASE = "BaseLayer";
    static constexpr auto PHYSIC_TRIGGER_ENTER = "Enter";
    static constexpr auto PHYSIC_TRIGGER_EXIT = "Exit";
    static constexpr auto RESOURCE_BGM_Name = "bgm_";
};
