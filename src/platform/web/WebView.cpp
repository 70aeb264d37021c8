#include "platform/web/WebView.h"

#include "base/Log.h"
#include "engine/render/Pixels.h"
#include "platform/net/HttpRequest.h"
#include "platform/web/PageBudget.h"
#include "platform/web/WebPage.h"

namespace {

constexpr int patienceSeconds = 20; // what the owners wait for is shorter; this only ends a load that nobody stopped

} // namespace

WebView::WebView() = default;
WebView::~WebView() = default;

void WebView::load(std::string url)
{
    stop();
    m_url = url;
    m_loading = start(fetch(std::move(url)));
}

Routine WebView::fetch(std::string url)
{
    co_await nextFrame();
    started.raise(url);
    co_await nextFrame(); // a handler that stops the load ends it here, before any request

    const HttpRequest request(url, patienceSeconds, PageBudget::largestPage);
    co_await until([&] { return request.isDone(); });
    const HttpResponse& response = request.response();
    if (response.isNetworkError())
        co_return failed.raise(response.error);
    // Laid out in one step, a page must fit the budget; one that does not fails as a page that never came.
    if (const std::optional<std::string> excess = PageBudget::excess(response.body)) {
        logWarning("{} is not shown: {}", response.url, *excess);
        co_return failed.raise(*excess);
    }

    // The layout may give up on what it cannot read. The page shown until now stays, as after a failed transfer.
    constexpr auto unreadable = "the page cannot be read";
    std::unique_ptr<WebPage> page;
    try {
        page = std::make_unique<WebPage>(response.body, node().size());
    } catch (const std::exception& error) {
        logWarning("{} is not shown: {}", response.url, error.what());
        co_return failed.raise(unreadable);
    }
    co_await fetchPictures(page.get(), response.url);
    Ref<Node> content = Node::create("Page", &node());
    content->setAnchors({{0, 1}, {0, 1}});
    content->setShown(false);
    try {
        page->build(*content);
    } catch (const std::exception& error) {
        content->destroy();
        logWarning("{} is not shown: {}", response.url, error.what());
        co_return failed.raise(unreadable);
    }
    if (m_content)
        m_content->destroy();
    m_content = content;
    m_content->setShown(m_shown);
    m_page = std::move(page);
    m_pageUrl = response.url;
    finished.raise(response.status);
}

Routine WebView::fetchPictures(WebPage* page, std::string base)
{
    const Strings addresses = page->wantedPictures();
    std::deque<HttpRequest> requests;
    for (const std::string& address : addresses)
        requests.emplace_back(HttpRequest::resolve(base, address), patienceSeconds, PageBudget::largestPicture);
    co_await until([&] { return std::ranges::all_of(requests, &HttpRequest::isDone); });

    // One picture a step, and only one whose header promises a size that decodes in a step.
    for (size_t i = 0; i < addresses.size(); ++i) {
        const std::string& bytes = requests[i].response().body;
        try {
            if (!requests[i].response().isSuccess() || !PageBudget::fitsPicture(bytes))
                throw Fault("it is not a picture of a size that fits");
            page->addPicture(addresses[i], SpriteRef::from(Pixels::decode(bytes)));
        } catch (const Fault& fault) {
            logWarning("The picture {} is left out of its page: {}", addresses[i], fault.what());
        }
        co_await nextFrame();
    }
}

void WebView::setShown(bool shown)
{
    m_shown = shown;
    if (m_content)
        m_content->setShown(shown);
}

void WebView::onPointerClick(const PointerEvent& event)
{
    const std::string link = m_page ? m_page->linkAt(event.in(*m_content)) : "";
    if (const std::string target = HttpRequest::resolve(m_pageUrl, link); !link.empty() && !target.empty())
        load(target);
}
