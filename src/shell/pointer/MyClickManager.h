// Pointer events for any widget that takes hits, one callback for each widget and type. An event goes to the front-most
// hit if that is registered; an unregistered widget in front hides everything behind it.
#pragma once

#include "engine/scene/Singleton.h"

struct TouchInfo;

enum class MouseEventType { MOUSE_DOWN = 1, MOUSE_UP, MOUSE_MOVE, MOUSE_OVER, MOUSE_OUT, CLICK };

struct MouseEvent {
    int key = 0, sub = 0;            // tags that the manager leaves 0
    float x = 0, y = 0;              // stage units from the middle of the screen
    Ref<Node> target, currentTarget; // both the registered widget
};

// The manager puts one on each registered widget.
struct MyClick : Component {
    std::map<MouseEventType, std::function<void(const MouseEvent&)>> listeners;
    bool isBubble = false; // its events go on to the hit behind it
    bool isListening = false;
};

class MyClickManager : public Singleton<MyClickManager> {
public:
    using Callback = std::function<void(const MouseEvent&)>;

    void addEventListener(MouseEventType type, Node& object, Callback callback); // replaces an earlier one
    void removeEventListener(MouseEventType type, Node& object); // silences its other types too, until one is added
    void removeEventListener(Node& object);
    void setIsBubbleEvent(Node& object, bool bubbles);
    void SetMouseEnable(Node& object, bool enabled); // of its button
    void setClickFlg(Node& object, bool enabled);    // the same, only for a registered widget
    // A registered widget's button shows this grey while pressed, or while it takes no touches.
    void setDownMeido(Node& object, float brightness);
    void setDisableMeido(Node& object, float brightness);

    // Tags kept for a widget, and read back for the widget of an event; 0 when none was kept.
    void setKey(Node& object, int key) { keep(firstKey, object, key); }
    void setKeySUB(Node& object, int key) { keep(secondKey, object, key); }
    int getKey(const MouseEvent& event) const { return find(firstKey, event.target); }
    int getKeySUB(const MouseEvent& event) const { return find(secondKey, event.target); }

private:
    using Tags = std::vector<std::pair<Ref<Node>, int>>;

    void onCreated() override;
    static void keep(Tags& tags, Node& object, int key);
    static int find(const Tags& tags, const Ref<Node>& object);

    void AppryDown(const TouchInfo& touch);
    void AppryMove(const TouchInfo& touch);
    void AppryUp(const TouchInfo& touch);
    void walk(const TouchInfo& touch, const std::function<bool(Node&)>& visit);
    void deliver(MouseEventType type, Node& object) const;
    void deliverOut(const std::vector<Ref<Node>>& objects) const;

    std::vector<Ref<Node>> mouseDownObjs;
    Tags firstKey, secondKey;
    Vec2 m_pointer{0};
};
