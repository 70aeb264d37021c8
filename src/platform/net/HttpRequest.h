// One GET request, over http or https only. It runs beside the game's steps and is abandoned when destroyed.
#pragma once

#include <memory>
#include <string>

struct HttpResponse {
    int status = 0;
    std::string body, url; // the address after any redirects
    std::string error;     // empty unless the transport failed

    bool isNetworkError() const { return !error.empty(); }
    static bool isErrorStatus(int status) { return status >= 400 && status <= 599; }
    bool isHttpError() const { return isErrorStatus(status); }
    bool isSuccess() const { return !isNetworkError() && !isHttpError(); }
};

class HttpRequest {
public:
    static constexpr size_t largestBody = 4 << 20;

    explicit HttpRequest(const std::string& url, int timeoutSeconds = 0);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    bool isDone() const { return m_done; } // never in the step that made it
    const HttpResponse& response() const { return m_response; }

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
    bool m_done = false;
};
