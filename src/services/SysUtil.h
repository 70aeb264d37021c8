// The ways out of the game: analytics events, and links that open elsewhere.
#pragma once

#include <string>

struct SysUtil {
    // A number other than -1 is appended, padded with zeros: StageClear-005.
    static void SendEvent(const std::string& eventName, int eventNumber = -1, unsigned digit = 3);
    static void SendEventUnique(const std::string& eventName, int eventNumber = -1, unsigned digit = 3);

    static void OpenPrivacyPolicy();
    static void OpenReview();
    static void OpenLineFriend();

    static void LaunchLineApp();
    static void LaunchTwitterApp(const std::string& encodedMessage);
    static void LaunchFacebookApp();
    static void LaunchInstagramApp();
};
