// What the game knows of the machine that it runs on. The program fills it in before the first scene.
#pragma once

#include "engine/scene/Engine.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

class Platform : public System {
public:
    struct Options {
        std::filesystem::path dataFolder;
        Settings settings;
        bool development = false; // shows the debug controls and writes the log
        // Steps are not tied to real time, so slow outside work must finish inside the step that polls it,
        // and nothing outside the game (a browser, the clipboard) is touched.
        bool simulated = false;
        bool realTimeNetwork = false; // even when simulated, no step waits for a server: as in a window
    };

    static Platform& get() { return Engine::system<Platform>(); }
    static const char* version();
    static constexpr auto tag = "linux";
    static std::string language(); // the system's, by its English name

    void open(Options options); // a FatalError if the data folder cannot be used

    const std::filesystem::path& dataFolder() const { return opened().folder.path(); }
    Preferences& preferences() { return opened().preferences; }
    std::string advertisingId(); // random, and kept in the preferences
    const Settings& settings() const { return m_options.settings; }
    bool isDevelopment() const { return m_options.development; }
    bool isSimulated() const { return m_options.simulated; }
    bool waitsForServers() const { return m_options.simulated && !m_options.realTimeNetwork; }
    bool copyText(const std::string& text) const; // to the system's clipboard; false when it would not take it

private:
    struct Storage {
        explicit Storage(const std::filesystem::path& path)
            : folder(path)
            , preferences(folder.path() / "preferences.txt")
        {
        }
        DataFolder folder;
        Preferences preferences;
    };
    Storage& opened() const;

    Options m_options;
    std::unique_ptr<Storage> m_storage;
};
