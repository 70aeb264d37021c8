// A page in its node's rectangle. It loads while hidden, and it never opens anything outside the game itself.
#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"

class WebPage;

class WebView : public Component, public HitTarget, public PointerHandler {
public:
    Event<const std::string& /*url*/> started;  // also for a tapped link, which has become the current URL
    Event<int /*status*/> finished;             // a 404 is a page too
    Event<const std::string& /*error*/> failed; // only when the transport fails

    WebView();
    ~WebView() override;

    void load(std::string url);
    void stop() { m_loading.stop(); }    // keeps the page and raises nothing
    void goBack() { m_url = m_pageUrl; } // from a link that did not load
    const std::string& url() const { return m_url; }
    bool isLoading() const { return m_loading.isRunning(); }

    void setShown(bool shown);
    bool isShown() const { return m_shown; }

    bool isHit(Vec2 localPoint) const override { return m_shown && node().rect().contains(localPoint); }
    void onPointerClick(const PointerEvent& event) override;

private:
    Routine fetch(std::string url);
    Routine fetchPictures(WebPage* page, std::string base);

    std::unique_ptr<WebPage> m_page;
    Ref<Node> m_content;
    std::string m_url, m_pageUrl;
    RoutineHandle m_loading;
    bool m_shown = false;
};
