/*
 * Picks one fish at the start and flips through its pictures about once a second, while the
 * letters hop in an endless sequence. Visibility is set in showFish() alone, so it has to follow
 * each change of fishNo or pictureNo.
 */
#include "shell/loading/MyLoading.h"

#include "base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

void MyLoading::declare(Fields& fields)
{
    FIELD(textImages);
    fields.add("fish1", fishes[0]);
    fields.add("fish2", fishes[1]);
    fields.add("fish3", fishes[2]);
}

void MyLoading::onStarted()
{
    fishNo = size_t(Random::range(0, int(fishes.size())));
    showFish();

    const Sequence hops = tween::sequence(this);
    // Each jump ends where the letter stands, so looping does not shift it.
    for (const Ref<Node>& letter : textImages)
        hops.append(tween::jumpLocal(letter, letter->localPosition(), 10, 1, 0.5f));
    hops.loop();
}

void MyLoading::AnimationUpdate()
{
    keikaTime += Time::delta;
    if (keikaTime < 1)
        return;
    keikaTime = 0;
    // Each fish needs at least one picture, or this divides by zero; with 3, picture 2 is followed
    // by 0.
    pictureNo = (pictureNo + 1) % fishes[fishNo].size();
    showFish();
}

void MyLoading::showFish()
{
    for (size_t fish = 0; fish < fishes.size(); ++fish) {
        for (size_t picture = 0; picture < fishes[fish].size(); ++picture)
            fishes[fish][picture]->setShown(fish == fishNo && picture == pictureNo);
    }
}
