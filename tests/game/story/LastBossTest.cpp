// What the playthrough does not check in the last boss's scenes.
#include "data/player/PlayerData.h"
#include "game/events/EventObject.h"
#include "game/events/TextControl.h"
#include "game/events/Verbs.h"
#include "support/BegunGame.h"
#include "support/verbs/Read.h"

#include <gtest/gtest.h>

// The master's call and the monument change nobody's talk: the fishing master at the cove says what he said before.
TEST(LastBoss, TheCallAndTheMonumentLeaveTheMastersTalkAsItWas)
{
    BegunGame game({.moreFlags = {"MainStoryEnding001Complete"}});
    const int before = TextControl::talkNumber(scene::marker("Master01"));
    scene::fire("MainStoryLastBoss001c");
    game.waitUntil([] { return hasFlag("MainStoryLastBoss001"); }, "the call");
    EXPECT_EQ(TextControl::talkNumber(scene::marker("Master01")), before);
    scene::fire("MainStoryLastBoss002e");
    game.waitUntil([] { return hasFlag("MainStoryLastBoss002"); }, "the monument");
    EXPECT_EQ(TextControl::talkNumber(scene::marker("Master01")), before);
}

// The friends gather on the beach among the children who play there; nobody else is sent away.
TEST(LastBoss, TheWakingOnTheBeachLeavesItsChildrenPlaying)
{
    BegunGame game({.moreFlags = {"MainStoryEnding001Complete", "MainStoryLastBoss002"}});
    for (const char* child : {"Mob004", "Mob054"})
        ASSERT_TRUE(scene::actor(child).isShown()) << child;
    scene::fire("MainStoryLastBoss003f");
    game.waitUntil([] { return scene::actor("LastBossUmi").isShown(); }, "the friends on the beach");
    for (const char* child : {"Mob004", "Mob054"})
        EXPECT_TRUE(scene::actor(child).isShown()) << child;
}
