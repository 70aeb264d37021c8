/*
 * Runs GET requests side by side on one shared curl multi handle. A request joins it when
 * constructed, and HttpClient moves all of them on in the Input phase of a step. Curl passes
 * arriving bytes to receive, and each transfer that ends is handed to finish, which fills in the
 * response and marks it done. The shared count of unfinished transfers lets idle steps return
 * early, and hasNew gives a new request its second turn.
 */
#include "platform/net/HttpRequest.h"

#include "platform/Platform.h"

#include <curl/curl.h>

// Shared with the requests, since one held by a routine may outlive the client.
struct HttpRequest::Transfers {
    ~Transfers() { curl_multi_cleanup(multi); }

    CURLM* multi = curl_multi_init();
    int unfinished = 0;
    bool hasNew = false;
    std::set<std::string> schemes;
};

// Moves all transfers on, once a step.
class HttpClient : public System {
public:
    const std::shared_ptr<HttpRequest::Transfers> transfers = std::make_shared<HttpRequest::Transfers>();

    void step(Phase phase) override
    {
        if (phase != Phase::Input || transfers->unfinished == 0)
            return;
        advance();
        if (!std::exchange(transfers->hasNew, false))
            return;
        // The first turn only connects. Left silent through a long step, such as a load, the line would be dropped.
        advance();
        if (Platform::get().waitsForServers())
            waitForAnswers();
    }

private:
    void advance()
    {
        int running = 0, queued = 0;
        curl_multi_perform(transfers->multi, &running);
        while (const CURLMsg* message = curl_multi_info_read(transfers->multi, &queued)) {
            HttpRequest* request = nullptr;
            // The constructor stored the request's own address here and in the write callback, so
            // a request must stay where it was made; copying is deleted for that reason.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            request->finish(message->data.result);
        }
    }

    // Simulated time would outrun any server. One that lets the patience run out is not waited for again.
    void waitForAnswers()
    {
        using Stopwatch = std::chrono::steady_clock;
        const Stopwatch::time_point limit = Stopwatch::now() + std::chrono::seconds(3);
        while (transfers->unfinished > 0 && m_patient) {
            // Sleeps at most 10 ms, or less when a connection stirs, so the limit is checked
            // often.
            curl_multi_poll(transfers->multi, nullptr, 0, 10, nullptr);
            advance();
            m_patient = transfers->unfinished == 0 || Stopwatch::now() < limit;
        }
    }

    bool m_patient = true;
};

HttpRequest::HttpRequest(const std::string& url, int timeoutSeconds, size_t largest)
    : m_transfers(Engine::system<HttpClient>().transfers)
    , m_handle(curl_easy_init())
    , m_largest(largest)
{
    curl_easy_setopt(m_handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(m_handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    // Curl takes 0, the default, as no time limit at all.
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT, long(timeoutSeconds));
    curl_easy_setopt(m_handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(largest)); // refused at once when announced
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_handle, CURLOPT_QUICK_EXIT, 1L); // abandoning a request must not wait for a name lookup
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_handle, CURLOPT_PRIVATE, this);
    curl_multi_add_handle(m_transfers->multi, m_handle);
    ++m_transfers->unfinished;
    m_transfers->hasNew = true;
}

HttpRequest::~HttpRequest()
{
    // A finished request was already counted off in finish, so only one abandoned midway lowers
    // the count here. The handle must leave the multi handle before its own cleanup, and
    // m_transfers is released after both, which keeps the multi handle alive until then.
    m_transfers->unfinished -= !m_done;
    curl_multi_remove_handle(m_transfers->multi, m_handle);
    curl_easy_cleanup(m_handle);
}

size_t HttpRequest::receive(char* data, size_t size, size_t count, void* request)
{
    HttpRequest& self = *static_cast<HttpRequest*>(request);
    std::string& body = self.m_response.body;
    // Catches bodies whose length was not announced. With a limit of 65536 and 60000 bytes held, a
    // piece of 5536 is taken and one of 5537 is refused.
    if (body.size() + size * count > self.m_largest)
        return 0; // fails the transfer
    body.append(data, size * count);
    return size * count;
}

void HttpRequest::finish(int code)
{
    long status = 0;
    const char* url = nullptr;
    // The status stays 0 if no answer came. The strings belong to the curl handle, so they are
    // copied into the response.
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(m_handle, CURLINFO_EFFECTIVE_URL, &url);
    const char* scheme = nullptr;
    curl_easy_getinfo(m_handle, CURLINFO_SCHEME, &scheme);
    if (scheme) {
        std::string lower = scheme;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        m_transfers->schemes.insert(lower);
    }
    m_response.status = int(status);
    m_response.url = url ? url : "";
    // A status such as 404 still ends with CURLE_OK, so error stays empty and isHttpError reports
    // it instead.
    if (code != CURLE_OK)
        m_response.error = curl_easy_strerror(CURLcode(code));
    m_done = true;
    --m_transfers->unfinished;
}

std::set<std::string> HttpRequest::schemesUsed()
{
    return Engine::system<HttpClient>().transfers->schemes;
}

std::string HttpRequest::resolve(const std::string& base, const std::string& link)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* resolved = nullptr;
    // Setting a relative link over the base makes curl resolve it: the path /a/b.html and the link
    // c.html give /a/c.html. The flag lets links with schemes unknown to curl through as well.
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0)
        || curl_url_set(url.get(), CURLUPART_URL, link.c_str(), CURLU_NON_SUPPORT_SCHEME)
        || curl_url_get(url.get(), CURLUPART_URL, &resolved, 0))
        return {};
    // Curl allocated the string, so curl_free must release it, which happens once the result has
    // been copied.
    return std::unique_ptr<char, decltype(&curl_free)>(resolved, curl_free).get();
}

std::string HttpResponse::bodyForLog() const
{
    constexpr size_t most = 512;
    std::string shown;
    for (const char c : std::string_view(body).substr(0, most)) {
        const auto byte = static_cast<unsigned char>(c);
        // A byte of 7 becomes \x07, while line breaks, tabs and bytes from 0x20 up pass unchanged.
        // A body of 600 bytes shows its first 512 and then its full size.
        shown +=
            byte < 0x20 && c != '\n' && c != '\r' && c != '\t' ? fmt::format("\\x{:02X}", byte) : std::string(1, c);
    }
    return body.size() > most ? fmt::format("{}… ({} bytes)", shown, body.size()) : shown;
}
