/*
 * Sends analytics events under names with an optional number, and opens links: web pages through
 * openPage, which picks the domain, and other apps through their own URL schemes. An event with an
 * empty name is dropped.
 */
#include "services/SysUtil.h"

#include "platform/LinkOpener.h"
#include "platform/Platform.h"
#include "services/analytics/MyAnalytics.h"
#include "shell/MainEngine.h"

namespace {

// The digits are a least width, not a limit: 7 with two digits gives "-07", while 1234 with three
// stays whole.
std::string numbered(const std::string& name, int number, unsigned digits)
{
    return number == -1 ? name : fmt::format("{}-{:0>{}}", name, number, digits);
}

// The embedded server has no certificate, so its pages open over plain HTTP.
void openPage(const std::string& ownDomain, const std::string& path)
{
    // The page's own domain comes first, then the general one from the settings. Only when both
    // are empty does the engine's domain serve, and only then without TLS.
    const std::string& domain = ownDomain.empty() ? Platform::get().settings().domain : ownDomain;
    LinkOpener::get().openPage((domain.empty() ? "http://" + MainEngine::Instance().domain : "https://" + domain)
                               + path);
}

} // namespace

void SysUtil::SendEvent(const std::string& eventName, int eventNumber, unsigned digit)
{
    if (!eventName.empty())
        MyAnalytics::Instance().SendEvent(numbered(eventName, eventNumber, digit));
}

void SysUtil::SendEventUnique(const std::string& eventName, int eventNumber, unsigned digit)
{
    if (!eventName.empty())
        MyAnalytics::Instance().SendEventUnique(numbered(eventName, eventNumber, digit));
}

void SysUtil::OpenPrivacyPolicy()
{
    openPage(Platform::get().settings().webDomain, "/app_p/privacy.html");
}
void SysUtil::OpenReview()
{
    openPage({}, fmt::format("/api_v1/review.php?app_id={}", MainEngine::appID));
}
void SysUtil::OpenLineFriend()
{
    openPage(Platform::get().settings().friendDomain, "/hd-friend?121-banner");
}

void SysUtil::LaunchLineApp()
{
    LinkOpener::get().openApp("line://nv/chat");
}
void SysUtil::LaunchTwitterApp(const std::string& encodedMessage)
{
    // The message is appended as it is, so the caller must have percent-encoded it: a raw "&"
    // would end the parameter early.
    LinkOpener::get().openApp("twitter://post?message=" + encodedMessage);
}
void SysUtil::LaunchFacebookApp()
{
    LinkOpener::get().openApp("fb://messaging");
}
void SysUtil::LaunchInstagramApp()
{
    LinkOpener::get().openApp("instagram://app");
}
