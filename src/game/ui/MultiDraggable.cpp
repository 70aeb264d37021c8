/*
 * Turns touches into two speeds, positionControl for the slide and distanceControl for the zoom,
 * and applies them once a frame. One finger drags the picture directly, two set the zoom speed,
 * and with none the glide runs on or springs back. After either, each axis is held within its
 * outer limits, and the zoom is applied last. Distances are measured on the screen with lastScale
 * and divided by it before they reach the picture's local position.
 */
#include "game/ui/MultiDraggable.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Input.h"

namespace {

constexpr float pinchSpeed = 0.002f;                      // of zoom, for each unit that the fingers spread
constexpr float slideGensoku = 0.9f, pinchGensoku = 0.9f; // what a frame leaves of each speed
constexpr float spring = 0.1f;                            // the share of a gap that a frame closes
constexpr float leastStep = 0.5f;

Vec2 pointOf(const Touch& finger)
{
    return Screen::get().toStage(finger.position);
}

bool isOnControls(const Touch& finger)
{
    const auto hits = Input::hitTest(finger.position);
    return !hits.empty() && hits.front()->layer() == "UI";
}

} // namespace

void MultiDraggable::setPosition(Vec2 targetLocalPosition)
{
    // The parent sits in the middle of the screen, so moving the picture by the negated point
    // brings that point there.
    MoveTargetObj->setLocalPosition(-targetLocalPosition);
    positionControl = Vec2(0);
    lastScale = scale();
}

Rect MultiDraggable::edges() const
{
    // At zoom 2 on a stage 640 wide, a picture 1000 wide at local x 10 has its centre at 340 and
    // reaches from -660 to 1340.
    const Vec2 centre = lastScale * MoveTargetObj->localPosition() + Screen::get().stageSize() / 2.0f;
    const Vec2 half = lastScale * MoveTargetObj->size() / 2.0f;
    return {centre - half, centre + half};
}

void MultiDraggable::onUpdate()
{
    const std::vector<Touch>& fingers = Input::get().touches();
    if (fingers.size() == 1)
        swipe(fingers[0]);
    else if (fingers.size() == 2)
        pinch(fingers[0], fingers[1]);

    positionControl *= slideGensoku;
    if (lastMoved != Vec2(0) && glm::length(lastMoved) < 1) // a slow release does not glide
        lastMoved = positionControl = Vec2(0);

    for (const int axis : {0, 1}) {
        // While a finger is down the picture follows it alone; the speed is kept for the release.
        if (fingers.empty())
            glide(axis);
        holdWithinLimits(axis);
    }
    zoom(fingers.size() <= 1);
}

void MultiDraggable::swipe(const Touch& finger)
{
    // A touch that begins on the controls does not enter Swipe, so its later moves are ignored.
    if (finger.phase == Touch::Phase::Began && !isOnControls(finger)) {
        touchPosition[0] = pointOf(finger);
        nowState = State::Swipe;
    } else if (finger.phase == Touch::Phase::Moved && nowState == State::Swipe) {
        const Vec2 point = pointOf(finger);
        // Old point minus new, so against the finger: from 100 to 110 gives -10. At zoom 2 the
        // picture then moves 5 in local units, which is 10 on the screen.
        lastMoved = std::exchange(touchPosition[0], point) - point;
        if (std::abs(lastMoved.x) >= leastStep || std::abs(lastMoved.y) >= leastStep) {
            positionControl = lastMoved;
            MoveTargetObj->setLocalPosition(MoveTargetObj->localPosition() - lastMoved / lastScale);
        }
    } else if (finger.isOver()) {
        nowState = State::Default;
    }
}

void MultiDraggable::pinch(const Touch& first, const Touch& second)
{
    const std::array now{pointOf(first), pointOf(second)};
    if (second.phase == Touch::Phase::Began) {
        touchPosition = now;
        nowState = State::Default;
    } else if (second.phase == Touch::Phase::Moved) {
        const auto before = std::exchange(touchPosition, now);
        const Vec2 firstStep = now[0] - before[0], secondStep = now[1] - before[1];
        // The fingers go together if their steps differ by less than the shorter step. Steps of 10
        // and 8 the same way differ by 2, so no pinch starts; in opposite ways they differ by 18,
        // and it does. Once begun, a pinch lasts until a finger lifts.
        const bool together =
            glm::distance(firstStep, secondStep) < std::min(glm::length(firstStep), glm::length(secondStep));
        if (nowState == State::Default && !together)
            nowState = State::Pinch;
        if (nowState == State::Pinch) {
            positionControl = Vec2(0);
            // A spread of 50 units sets a speed of 0.1, of which zoom adds 0.09 in this frame.
            distanceControl = (glm::distance(now[0], now[1]) - glm::distance(before[0], before[1])) * pinchSpeed;
        }
    }
    if (first.isOver() || second.isOver()) {
        // The finger that stays down goes on as a swipe without a new Began. Its own place must be
        // stored first, or the picture would jump by the distance between the fingers.
        touchPosition[0] = now[first.isOver() ? 1 : 0];
        nowState = State::Swipe;
    }
}

bool MultiDraggable::isWiderThanView(int axis) const
{
    return MoveTargetObj->size()[axis] * lastScale > view().size()[axis];
}

void MultiDraggable::shift(int axis, float onScreen)
{
    Vec2 position = MoveTargetObj->localPosition();
    position[axis] += onScreen / lastScale;
    MoveTargetObj->setLocalPosition(position);
}

// A wide picture leaves no gap in the view, and a narrow one does not leave the view.
void MultiDraggable::glide(int axis)
{
    const Rect picture = edges(), window = view();
    const float toLow = window.min[axis] - picture.min[axis], toHigh = window.max[axis] - picture.max[axis];
    // The least and most that the picture may move now. One from 50 to 1050 in a window from 0 to
    // 640 may move by -410 to -50. At rest its step of 0 is above that, so it becomes 0.1 * -50 =
    // -5, and the edge comes to 45.
    const auto [least, most] = isWiderThanView(axis) ? std::pair(toHigh, toLow) : std::pair(toLow, toHigh);
    float step = -positionControl[axis];
    if (step < least)
        step = spring * (least + step);
    if (step > most)
        step = spring * (most + step);
    positionControl[axis] = -step;
    shift(axis, step);
}

// A wide picture may leave a gap of its overshoot, shrunk by the zoom; a narrow one may go that far out of the window.
void MultiDraggable::holdWithinLimits(int axis)
{
    const Rect picture = edges(), window = view(), over = overView();
    const float toLow = window.min[axis] - picture.min[axis], toHigh = window.max[axis] - picture.max[axis];
    const float lowSlack = window.min[axis] - over.min[axis], highSlack = over.max[axis] - window.max[axis];
    // With a slack of 100 at zoom 1, a wide picture whose low edge was pulled 130 into the window
    // is pushed back by 30. At zoom 0.5 its slack is only 50.
    const float step = isWiderThanView(axis)
        ? std::clamp(0.0f, toHigh - highSlack * lastScale, toLow + lowSlack * lastScale)
        : std::clamp(0.0f, toLow - lowSlack, toHigh + highSlack);
    if (step == 0)
        return;
    shift(axis, step);
    positionControl = Vec2(0);
}

void MultiDraggable::zoom(bool springs)
{
    distanceControl *= pinchGensoku;
    // Not during a pinch, which may pass the inner limits up to the outer ones. Afterwards a zoom
    // of 3.25 over a limit of 3 gets a speed of -0.025 and so eases back.
    if (const float allowed = std::clamp(lastScale, SCALE_MIN, SCALE_MAX); springs && allowed != lastScale)
        distanceControl = spring * (allowed - lastScale);
    lastScale = std::clamp(scale() + distanceControl, SCALE_MIN_OVER, SCALE_MAX_OVER);
    setScale(lastScale);
}

void MultiDraggable::declare(Fields& fields)
{
    FIELD(MoveTargetObj);
    FIELD(ScaleTargetObj);
    FIELD(SCALE_MAX);
    FIELD(SCALE_MAX_OVER);
    FIELD(VIEW_STAGE_MIN_X);
    FIELD(VIEW_STAGE_MAX_X);
    FIELD(VIEW_STAGE_MIN_X_OVER);
    FIELD(VIEW_STAGE_MAX_X_OVER);
    FIELD(VIEW_STAGE_MIN_Y);
    FIELD(VIEW_STAGE_MAX_Y);
    FIELD(VIEW_STAGE_MIN_Y_OVER);
    FIELD(VIEW_STAGE_MAX_Y_OVER);
}
