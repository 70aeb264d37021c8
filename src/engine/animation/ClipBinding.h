// A clip tied to the nodes below one root: it poses them and sends the clip's events.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Ref.h"

class Node;

class ClipBinding {
public:
    // A track that finds nothing to drive is a ContentError, unless it is optional.
    ClipBinding(const Clip& clip, Node& root);

    const Clip& clip() const { return *m_clip; }
    void findLateTargets(); // optional tracks may drive nodes that code has made since
    void pose(double elapsed);
    void restore(); // back to what the nodes had when they were bound
    // Sends the events met on the way from one elapsed time to another, in either direction.
    void sendEvents(double from, double to, bool includeFrom) const;

private:
    struct Target {
        const ClipTrack* track;
        Ref<Object> object;
        ClipValue rest, written;
        SpriteRef restSprite;
    };

    bool bind(const ClipTrack& track, const std::string& path);
    static ClipValue offsetFromRest(Target& target, const ClipValue& offset);

    const Clip* m_clip;
    Ref<Node> m_root;
    std::vector<Target> m_targets;
};
