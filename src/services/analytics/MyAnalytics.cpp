/*
 * Queues named events, sends them one by one and stores what must outlast the run. A checked name
 * joins the back of the queue; the update takes one from the front while none is in flight, and a
 * success frees the place for the next. Pausing returns an unanswered event to the queue and saves
 * the whole queue, which the next start reads back.
 */
#include "services/analytics/MyAnalytics.h"

#include "base/Log.h"
#include "data/MyUtil.h"
#include "data/store/MySQL.h"
#include "platform/Platform.h"
#include "services/api/ApiHelper.h"
#include "services/api/Replies.h"
#include "services/api/ServerUrl.h"
#include "shell/MainEngine.h"

namespace {

constexpr auto waitingKey = "System.SendWaitingEvents";
constexpr auto deliveredKey = "System.SentUniqueEvents";
constexpr size_t longestQueue = 30;

MySQL& store()
{
    return *MainEngine::Instance().so;
}

Strings loadList(const char* key)
{
    // A name is short, and the queue holds 30: what is kept of a longer list is the newest.
    constexpr size_t most = 1000, longest = 256;
    return replies::storedList(store().get<std::string>(key).value_or(""), most, longest);
}

void saveList(const char* key, const Strings& list)
{
    // A comma can separate the names because isValid() lets none into them. It bars "*" too, which
    // leaves the star free to mark unique events.
    store().data[key] = text::join(list, ",");
    store().flush();
}

bool isValid(const std::string& name)
{
    // The bound of 128 limits names to ASCII in any locale, and the unsigned type matters because
    // isalnum() is undefined for negative values.
    return !name.empty()
        && std::ranges::all_of(name, [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '-'); });
}

std::string urlOf(const MyAnalyticsEvent& event)
{
    ServerUrl url("/api_v1/send_event_ver2.php");
    url.addAppId().add("os", 2).addLanguage();
    const std::optional<int> userClass = store().get<int>("System.EventUserKubun");
    // With no stored class the server is sent 0, and install_date is left out.
    url.add("event_user_kubun", userClass.value_or(0));
    if (userClass)
        url.add("install_date", Platform::get().preferences().getString("install_date_label"));
    return url.add("prefix", event.eventName).text();
}

} // namespace

MyAnalyticsEvent MyAnalyticsEvent::CreateFrom(const std::string& stored)
{
    // "*first-win" gives the name "first-win" with isUnique set, the reverse of ToString().
    return {text::replace(stored, "*", ""), text::contains(stored, "*")};
}

void MyAnalytics::onStarted()
{
    _apiHelper = node().add<ApiHelper>();
    _apiHelper->SuccessHandler.subscribe(*this, [this](const std::string&) { ApiSuccessHandler(); });
    _apiHelper->SetLogTag("Analytics");
    _sentUniqueEventList = loadList(deliveredKey);
    for (const std::string& stored : loadList(waitingKey))
        _waitingQueue.push_back(MyAnalyticsEvent::CreateFrom(stored));
}

void MyAnalytics::enqueue(const std::string& eventName, bool isUnique)
{
    const std::string name = text::replace(eventName, "_", "-");
    const char* caller = isUnique ? "SendEventUnique" : "SendEvent";
    logInfo("[Analytics]: {}() @ Event: {}", caller, name);
    if (!isValid(name))
        return logError("[Analytics]: {}() @ 使用不可の文字が含まれているためイベントのため送信しません。 Event: {}",
                        caller, name);
    // With 30 waiting, the oldest makes room for the new one.
    if (_waitingQueue.size() >= longestQueue) {
        logWarning("[Analytics]: 未送信イベントがあふれたので捨てます。Event: {}", _waitingQueue.front().ToLogString());
        _waitingQueue.pop_front();
    }
    _waitingQueue.push_back({name, isUnique});
}

void MyAnalytics::onUpdate()
{
    if (_currentSendingEvent || _waitingQueue.empty())
        return;
    const MyAnalyticsEvent event = _waitingQueue.front();
    _waitingQueue.pop_front();
    // Tested here and not in enqueue(), because a unique event can be queued twice before its
    // first delivery; the second is then dropped at this point.
    if (event.isUnique && contains(_sentUniqueEventList, event.eventName))
        return logInfo("[Analytics]: SendEventLoop() @ すでに送信済みのユニークイベントのため送信しません。 Event: {}",
                       event.eventName);
    // Set before the request goes out, since ApiSuccessHandler() takes the event from here with
    // value(), which throws on an empty optional.
    _currentSendingEvent = event;
    _apiHelper->SetUrl(urlOf(event));
    _apiHelper->SendRequest();
}

void MyAnalytics::ApiSuccessHandler()
{
    const MyAnalyticsEvent event = std::exchange(_currentSendingEvent, std::nullopt).value();
    logInfo("[Analytics]: 送信完了 @ Event: {}", event.ToLogString());
    if (!event.isUnique)
        return;
    if (contains(_sentUniqueEventList, event.eventName))
        return logInfo("[Analytics]: AddSentUniqueEventList() @ 既に含まれているので追加しない。");
    _sentUniqueEventList.push_back(event.eventName);
    // Saved at once, so a delivered unique event is remembered even if the run ends without a
    // pause.
    saveList(deliveredKey, _sentUniqueEventList);
}

void MyAnalytics::onPaused(bool paused)
{
    // Before it has started, the stored queue has not been read and must not be replaced.
    if (!paused || !_apiHelper)
        return;
    // Aborted before the current event is cleared, as a success that came later would find no
    // event to take.
    _apiHelper->AbortRequest();
    if (const auto inFlight = std::exchange(_currentSendingEvent, std::nullopt))
        _waitingQueue.push_back(*inFlight);
    Strings stored;
    for (const MyAnalyticsEvent& event : _waitingQueue)
        stored.push_back(event.ToString());
    saveList(waitingKey, stored);
}
