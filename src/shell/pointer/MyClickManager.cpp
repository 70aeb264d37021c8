/*
 * Turns first-finger events from TouchInput into callbacks on registered widgets. Each event walks
 * the hits from the front, ends at one that is not listening or does not bubble, and goes through
 * deliver(), which checks the control and looks up the callback. mouseDownObjs, filled by a press
 * and emptied by the release, decides which later events a widget gets.
 */
#include "shell/pointer/MyClickManager.h"

#include "base/Text.h"
#include "engine/render/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/Input.h"
#include "shell/pointer/TouchInput.h"

using enum MouseEventType;

namespace {

// Null covers an empty reference, a destroyed node, an unregistered one and one whose listening is
// off.
MyClick* listening(const Ref<Node>& object)
{
    MyClick* click = object && !object->isDestroyed() ? object->tryGet<MyClick>() : nullptr;
    return click && click->isListening ? click : nullptr;
}

bool stopsAt(Node& hit)
{
    const MyClick* click = listening(hit);
    return click && !click->isBubble;
}

} // namespace

void MyClickManager::onCreated()
{
    TouchInput& touch = TouchInput::Instance();
    touch.Started.subscribe(*this, std::bind_front(&MyClickManager::AppryDown, this));
    touch.Ended.subscribe(*this, std::bind_front(&MyClickManager::AppryUp, this));
    touch.Moved.subscribe(*this, std::bind_front(&MyClickManager::AppryMove, this));
}

void MyClickManager::addEventListener(MouseEventType type, Node& object, Callback callback)
{
    MyClick* click = object.tryGet<MyClick>();
    if (!click) {
        click = &object.add<MyClick>();
        // A registered button keeps its look when it stops taking touches.
        if (Control* control = object.tryGet<Control>())
            control->setDisabledBrightness(1);
    }
    // One MyClick serves all types, so the other callbacks and isBubble survive a new
    // registration.
    click->listeners[type] = std::move(callback);
    click->isListening = true;
}

void MyClickManager::removeEventListener(MouseEventType type, Node& object)
{
    if (MyClick* click = object.tryGet<MyClick>()) {
        click->listeners.erase(type);
        click->isListening = false;
    }
}

void MyClickManager::removeEventListener(Node& object)
{
    for (const MouseEventType type : {MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE, MOUSE_OVER, MOUSE_OUT, CLICK})
        removeEventListener(type, object);
}

void MyClickManager::setIsBubbleEvent(Node& object, bool bubbles)
{
    if (MyClick* click = object.tryGet<MyClick>())
        click->isBubble = bubbles;
}

void MyClickManager::SetMouseEnable(Node& object, bool enabled)
{
    if (Control* control = object.tryGet<Control>())
        control->setInteractable(enabled);
}

void MyClickManager::setClickFlg(Node& object, bool enabled)
{
    if (object.tryGet<MyClick>())
        SetMouseEnable(object, enabled);
}

void MyClickManager::setDownMeido(Node& object, float brightness)
{
    Control* control = object.tryGet<MyClick>() ? object.tryGet<Control>() : nullptr;
    if (control)
        control->setPressedBrightness(brightness);
}

void MyClickManager::setDisableMeido(Node& object, float brightness)
{
    Control* control = object.tryGet<MyClick>() ? object.tryGet<Control>() : nullptr;
    if (control)
        control->setDisabledBrightness(brightness);
}

void MyClickManager::keep(Tags& tags, Node& object, int key)
{
    const auto kept = std::ranges::find_if(tags, [&](const auto& tag) { return tag.first.get() == &object; });
    if (kept != tags.end())
        kept->second = key;
    else
        tags.emplace_back(object, key);
}

int MyClickManager::find(const Tags& tags, const Ref<Node>& object)
{
    const auto kept = std::ranges::find_if(tags, [&](const auto& tag) { return object && tag.first == object; });
    return kept == tags.end() ? 0 : kept->second;
}

// Visits the registered hits front first. `visit` says whether the hit has used the event up.
void MyClickManager::walk(const TouchInfo& touch, const std::function<bool(Node&)>& visit)
{
    // Set even when nothing is hit, because deliverOut() sends this position after the walk.
    m_pointer = Screen::get().toStage(touch.screenPoint);
    for (const Ref<Node>& hit : Input::hitTest(touch.screenPoint)) {
        if (!listening(hit) || visit(*hit))
            return;
    }
}

void MyClickManager::deliver(MouseEventType type, Node& object) const
{
    const MyClick* click = listening(object);
    const Control* control = object.tryGet<Control>();
    // A disabled control gets no callback but still counts as a hit, since walk() and stopsAt()
    // look only at the registration.
    if (!click || (control && !control->isInteractable()) || !click->listeners.contains(type))
        return;
    const Callback callback = click->listeners.at(type); // it may remove itself
    callback({.x = m_pointer.x, .y = m_pointer.y, .target = object, .currentTarget = object});
}

void MyClickManager::deliverOut(const std::vector<Ref<Node>>& objects) const
{
    for (const Ref<Node>& object : objects) {
        if (object)
            deliver(MOUSE_OUT, *object);
    }
}

void MyClickManager::AppryDown(const TouchInfo& touch)
{
    mouseDownObjs.clear();
    walk(touch, [this](Node& hit) {
        deliver(MOUSE_DOWN, hit);
        // The callback may have removed the widget's listeners or destroyed it; then it is not
        // remembered as pressed.
        if (listening(hit))
            mouseDownObjs.emplace_back(hit);
        return stopsAt(hit);
    });
}

void MyClickManager::AppryMove(const TouchInfo& touch)
{
    // The copy keeps the pressed list whole for the next move. Press a list and slide onto a
    // button: the button gets MOUSE_OVER and the list MOUSE_OUT in each further move, and the list
    // gets MOUSE_MOVE again if the finger returns.
    std::vector<Ref<Node>> left = mouseDownObjs;
    walk(touch, [&](Node& hit) {
        deliver(std::erase(left, &hit) ? MOUSE_MOVE : MOUSE_OVER, hit);
        return stopsAt(hit);
    });
    deliverOut(left);
}

void MyClickManager::AppryUp(const TouchInfo& touch)
{
    walk(touch, [this](Node& hit) {
        // A hit that was not pressed gets nothing and lets the walk go on, so CLICK needs the
        // press and the release on one widget. Erasing it first keeps it out of the MOUSE_OUT
        // round below.
        if (!std::erase(mouseDownObjs, &hit))
            return false;
        deliver(CLICK, hit);
        if (!listening(hit))
            return true;
        deliver(MOUSE_UP, hit);
        return stopsAt(hit);
    });
    // Pressed widgets that the walk did not reach get MOUSE_OUT in place of a click. The list is
    // emptied before their callbacks run.
    deliverOut(std::exchange(mouseDownObjs, {}));
}
