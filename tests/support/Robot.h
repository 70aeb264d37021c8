// Plays the real game without a window, by a player's means only. It may read any state and writes none.
// These are the verbs of any touch screen; those of this game (walking, reading, fishing) are functions in verbs/.
#pragma once

#include "app/Game.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "support/ScratchFolder.h"

// Says what went wrong and where its picture is.
class RobotFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Robot {
public:
    struct Options {
        std::filesystem::path dataFolder; // a scratch folder if empty
        std::string checkpoint;           // start from a copy of what saveCheckpoint left
        std::string pictures = "misc";    // the folder under build/<preset>/shots
        uint64_t seed = 1;
        Window::Size screen{640, 1120};
        Settings settings;
        bool development = false;
        bool realTimeNetwork = false;      // steps do not wait for the server, as in a window
        std::function<void()> beforeStart; // at each launch, once the engine exists
        std::string scene;                 // load this scene in place of the game's start-up
    };

    Robot();
    explicit Robot(Options options); // the game is not running until launch
    ~Robot();

    // The life of the app.
    void launch();
    void quit(); // as closing the window does
    void kill(); // with no notice at all
    void restart();
    void stayAway(TimeSpan time); // in the background, or with the game closed
    void resize(int width, int height);
    bool isRunning() const { return m_game != nullptr; }
    const std::filesystem::path& dataFolder() const { return m_options.dataFolder; }
    void saveCheckpoint(const std::string& name); // quits, and keeps the data folder and the time

    // Time. Any fault in the game fails the step, unless faults are expected.
    void step(int count = 1);
    void wait(float seconds);
    void waitUntil(const std::function<bool()>& condition, const std::string& what, float limitSeconds = 30);
    std::function<void()> afterStep; // for a watcher, which may throw
    void expectFaults(bool expected) { m_expectsFaults = expected; }
    std::vector<std::string> takeFaults() { return m_game->engine().takeFaults(); }

    // A target is the end of a visible node's path ("Footer/Fish", with * in names), the handler that a control
    // calls ("UIManager.OnShowMap", "UIItem.OnTab(Aqua)"), or a label's text after an equals sign ("=とじる").
    std::vector<Node*> findAll(const std::string& target) const;
    bool sees(const std::string& target) const { return !findAll(target).empty(); }
    Node& waitFor(const std::string& target, float limitSeconds = 30);
    bool canTap(const std::string& target) const { return tappable(target) != nullptr; }
    bool canTap(const Node& node) const; // on screen, usable, not see-through, and under nothing else

    // The finger. Points are in stage units from the middle of the screen.
    void tap(const std::string& target, float limitSeconds = 10); // waits until it can be tapped and has come to rest
    void tap(Node& node, float limitSeconds = 10);
    void tapAt(Vec2 point);
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release();
    void drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void scrollTo(Node& node); // drags the list that it is in until it shows
    static Vec2 centreOf(const Node& node);
    void type(const std::string& text); // replaces what is in the open text field, and confirms

    int launches() const { return int(m_launches); }
    std::filesystem::path shot(const std::string& name) const;
    std::string tree(const std::string& target = {}, int depth = 99) const; // the visible nodes, indented
    [[noreturn]] void fail(const std::string& what) const;

private:
    Node* tappable(const std::string& target) const;
    bool tapOnceStill(const std::function<Node*()>& candidate, float limitSeconds);
    std::string whyNotTappable(const Node& node) const;

    ScratchFolder m_scratch;
    Options m_options;
    ManualClock m_clock;
    std::unique_ptr<Game> m_game;
    Vec2 m_finger{0};
    uint64_t m_launches = 0;
    bool m_expectsFaults = false;
};
