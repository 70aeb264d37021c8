// Plays one of its clips at a time on its node and those below:  <ClipPlayer clips="PopupOpen,PopupClose" auto="true"/>
// Each clip keeps its own time and speed. An empty name means the first clip; an unknown one is a fault.
#pragma once

#include "engine/animation/ClipBinding.h"
#include "engine/animation/Playback.h"

#include <deque>

class ClipPlayer : public Playback {
public:
    // From the clip's time, at its speed, posing the nodes at once. One that is playing already just goes on.
    // Hiding the node stops it; asked for while hidden, it runs once the node is shown.
    void play(std::string_view clip = {});
    void restart(std::string_view clip = {});      // rewind, then play
    void playForward(std::string_view clip = {});  // from the start at speed 1
    void playBackward(std::string_view clip = {}); // from the end at speed -1
    void stop();                                   // keeps the pose; the next play starts over
    void rewind(std::string_view clip = {});       // applies frame 0; with no name, of the clip that is playing

    bool isPlaying() const { return m_playing != nullptr; }
    bool isPlaying(std::string_view clip) const;
    Wait finished(); // co_await player.finished();

    float length(std::string_view clip = {}) const;
    float time(std::string_view clip = {}) const;
    void setTime(float seconds, std::string_view clip = {});
    float speed(std::string_view clip = {}) const;
    void setSpeed(float speed, std::string_view clip = {}); // 0 holds it, a negative one runs it backwards

    bool has(std::string_view clip) const;
    void addClip(std::string_view clip); // any clip of content/scenes/clips

    void declare(Fields& fields) override;

private:
    struct Slot {
        ClipBinding binding;
        double time = 0;
        float speed = 1;
    };

    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    bool isBusy() const override;
    void advance() override;

    void bindClips() const;
    Slot& slot(std::string_view clip) const;
    void Play() { restart(); }

    std::vector<ClipRef> m_clips;
    bool m_playsOnShow = false;
    float m_initialSpeed = 1;
    float m_phase = 0;
    mutable std::deque<Slot> m_slots; // bound on first use, which may come before this one's created hook
    Slot* m_playing = nullptr;
    bool m_atStart = false; // events at the very time that it starts from are still to be sent
};
