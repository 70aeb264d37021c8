// One GET request, over http or https only. It runs beside the game's steps and is abandoned when destroyed.
#pragma once

#include <memory>
#include <set>
#include <string>

struct HttpResponse {
    int status = 0;
    std::string body, url; // the address after any redirects
    std::string error;     // empty unless the transport failed

    bool isNetworkError() const { return !error.empty(); }
    static bool isErrorStatus(int status) { return status >= 400 && status <= 599; }
    bool isHttpError() const { return isErrorStatus(status); }
    bool isSuccess() const { return !isNetworkError() && !isHttpError(); }
    // The body as a log line may carry it: its first bytes, with control bytes written as \xNN.
    std::string bodyForLog() const;
};

class HttpRequest {
public:
    static constexpr size_t largestBody = 64 << 10; // what any of the server's small answers may be

    // A body over `largest` fails the transfer, as a network error.
    explicit HttpRequest(const std::string& url, int timeoutSeconds = 0, size_t largest = largestBody);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    bool isDone() const { return m_done; } // never in the step that made it
    const HttpResponse& response() const { return m_response; }

    // Of every transfer so far, in lower case: only http and https are allowed, redirects too.
    static std::set<std::string> schemesUsed();

    // A link as written in the page at `base`, made absolute; empty if it makes no sense.
    static std::string resolve(const std::string& base, const std::string& link);

private:
    friend class HttpClient;
    struct Transfers;

    static size_t receive(char* data, size_t size, size_t count, void* request);
    void finish(int code);

    std::shared_ptr<Transfers> m_transfers;
    void* m_handle;
    HttpResponse m_response;
    size_t m_largest;
    bool m_done = false;
};
