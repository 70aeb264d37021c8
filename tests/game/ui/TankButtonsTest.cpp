#include "Screens.h"
#include "engine/ui/Button.h"
#include "game/aquarium/GameAqua.h"
#include "game/aquarium/UIAquaFishList.h"
#include "game/aquarium/UIAquaFooter.h"
#include "game/aquarium/UIAquaMove.h"
#include "game/aquarium/UIAquaMoveObject.h"
#include "game/scenes/GameManager.h"
#include "game/ui/UIManager.h"
#include "support/verbs/Tanks.h"

#include <fmt/format.h>

// The move screen's rows refuse, without a sound, the tank the fish come from and one without room for them all,
// however they are pressed; a tank with room becomes the destination.
TEST(TankButtons, MoveOnlyToATankWithRoomForEveryFish)
{
    std::vector<PreparedSave::Fish> fish;
    for (int i = 0; i < 23; ++i)
        fish.push_back({fmt::format("Fish{:03}", 1 + i * 7)});
    BegunGame game({.fish = fish, .edit = [](PlayerData& model) {
                        for (const int tank : {1, 2}) {
                            model.SetAquaUnlock(tank);
                            model.AddMaxAqua(1);
                        }
                        model.m_AquaState[0]->m_GUID.resize(18); // the loading puts the rest in the second
                    }});
    showTank(game, 1);
    game.tap("UIManager.OnAquaShowFishList02");
    const Strings moving = fishInTank();
    ASSERT_GT(moving.size(), 2u);
    selectFish(game, moving);
    game.tap("UIManager.OnAquaFishMoveCheck");
    game.wait(0.5f);

    UIManager& screens = ui();
    const auto row = [&](int tank) -> Node& { return game.waitFor(fmt::format("Content/Aqua_{}", tank + 1)); };
    GameAqua& tanks = *gameManager().m_Aqua;
    tanks.m_MoveNum = -1;
    for (const int refused : {0, 1}) {
        row(refused).get<Button>().setInteractable(true); // as if its look had not caught up
        screens.OnAquaMoveSelect(row(refused));
        EXPECT_FALSE(row(refused).get<UIAquaMoveObject>().m_Select->isShown()) << refused;
        EXPECT_EQ(tanks.m_MoveNum, -1) << refused;
    }
    screens.OnAquaMoveSelect(row(2));
    EXPECT_TRUE(row(2).get<UIAquaMoveObject>().m_Select->isShown());
    EXPECT_EQ(tanks.m_MoveNum, 2);

    // The first shut tank is listed with its lock, and only the open ones are written into their rows.
    const UIAquaMoveObject& shut = row(3).get<UIAquaMoveObject>();
    EXPECT_TRUE(row(3).isShown());
    EXPECT_TRUE(shut.m_Lock->isShown());
    EXPECT_EQ(shut.m_AquaName->text(), "");
    EXPECT_EQ(shut.m_Count->text(), "");
    EXPECT_NE(row(2).get<UIAquaMoveObject>().m_Count->text(), "");
}
