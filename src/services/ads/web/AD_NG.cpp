/*
 * Keeps a list of address pieces in the preferences and refreshes it from the server. On creation
 * the stored list is loaded first, so there can be entries to use while the fetch runs. A usable
 * answer is stored, read back into the list and marked complete. The matching is static and works
 * on whatever list the caller passes.
 */
#include "services/ads/web/AD_NG.h"

#include "base/Log.h"
#include "data/MyUtil.h"
#include "platform/Platform.h"
#include "platform/net/HttpRequest.h"
#include "services/api/Replies.h"
#include "services/api/ServerUrl.h"

namespace {

constexpr auto lengthKey = "ng_list_length";
constexpr int longestList = 500;
constexpr int patienceSeconds = 10; // a server that trickles is asked again, as one that fails

std::string entryKey(int number)
{
    return fmt::format("ng_list{}", number);
}

void store(const std::string& answer)
{
    const Strings entries = replies::lines(answer, longestList);
    const int count = std::min(int(entries.size()), longestList);
    std::vector<std::pair<std::string, std::string>> values;
    // Keys count from 1: two entries become ng_list1 and ng_list2, with a length of 2. Entries
    // left from a longer list are not read, as loadList() stops at the length.
    for (int i = 0; i < count; ++i)
        values.emplace_back(entryKey(i + 1), entries[size_t(i)]);
    values.emplace_back(lengthKey, std::to_string(count));
    Platform::get().preferences().setStrings(values); // in one write: the list may be long
}

} // namespace

bool AD_NG::blocks(const Strings& list, const std::string& url)
{
    return std::ranges::any_of(list, [&](const std::string& entry) {
        // An entry that trims to nothing is skipped, since an empty piece would be found in every
        // address.
        const std::string piece = MyUtil::trim(entry);
        return !piece.empty() && text::contains(url, piece);
    });
}

void AD_NG::onCreated()
{
    loadList();
    start(fetch());
}

void AD_NG::loadList()
{
    const Preferences& preferences = Platform::get().preferences();
    list.clear();
    for (int i = 1; i <= std::min(preferences.getInt(lengthKey), longestList); ++i)
        list.push_back(preferences.getString(entryKey(i)));
    std::string lines = fmt::format("NGLIST.Count:{}\n\n", list.size() + 1); // with an empty first entry, as of old
    for (const std::string& entry : list)
        lines += entry + "\n";
    logInfo("{}", lines);
}

Routine AD_NG::fetch()
{
    while (true) {
        logInfo("AD_NGリクエスト送信");
        const HttpRequest request(ServerUrl("/api_v1/ad_ng_list.php").addLanguage().text(), patienceSeconds);
        co_await until([&] { return request.isDone(); });
        if (const std::string answer = MyUtil::trim(request.response().body); request.response().isSuccess()) {
            // A success with an empty body does not replace the stored list; it is asked again
            // after ten seconds, like a failure.
            if (!answer.empty()) {
                store(answer);
                break;
            }
            logInfo("空っぽ");
        }
        co_await seconds(10);
    }
    logInfo("AD_NG取得成功");
    loadList();
    isComplete = true;
}
