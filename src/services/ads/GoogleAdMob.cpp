// The provider's ad-unit ids, the start of the network, and the two display formats.
#include "services/ads/GoogleAdMob.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/Screen.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdView.h"
#include "services/api/ApiHelper.h"
#include "services/api/Replies.h"
#include "services/api/ServerUrl.h"

// Before the network has started, asking for a format only notes the wish and sends for the ids.
bool GoogleAdMob::awaitsSdk(bool& formatUsed)
{
    // Returns true while the calling Init method has to stop. The flag set here is read twice
    // later: InitCheck() demands the ids of that format, and InitSDK() calls its Init method again
    // once the network is up.
    formatUsed = true;
    if (m_sdk != Sdk::Started && !_apiHelper) {
        logInfo("[AdMob]: GetAdUnitIdsWithApi() @ API データ取得開始...");
        _apiHelper = ApiHelper::ask(*this, "AdMob", ServerUrl("/api_v1/get_admob_medi.php").addAppId().text(),
                                    std::bind_front(&GoogleAdMob::ApiSuccessHandler, this));
    }
    return m_sdk != Sdk::Started;
}

void GoogleAdMob::ApiSuccessHandler(const std::string& reply)
{
    if (reply.empty()) {
        logWarning("[AdMob]: ApiSuccessHandler() @ 受信データが不正なのでリトライ。");
        return _apiHelper->ResetRequest();
    }
    logInfo("[AdMob]: ApiSuccessHandler() @ API データ取得成功。");
    SetAdUnitIdsFrom(reply);
    _apiHelper->Dispose();
    after(0, [this] { InitSDK(); });
}

void GoogleAdMob::SetAdUnitIdsFrom(const std::string& reply)
{
    std::map<std::string, std::string> entries = replies::keyValues(reply);
    const std::pair<const char*, std::string*> ids[] = {
        {"admb_in_and", &_adUnitIdIS},  {"admb_re_and", &_adUnitIdRV}, {"admb_ban_and", &_adUnitIdBN},
        {"admb_rec_and", &_adUnitIdRC}, {"line_and", &_lineAppId},
    };
    // Indexing the map with an absent key yields an empty string, so a missing id is overwritten
    // with an empty one, and InitCheck() then holds the start back if a format in use needs it.
    for (const auto& [key, id] : ids) {
        *id = entries[key];
        if (id->empty())
            logWarning("[AdMob]: SetAdUnitIdsFrom() @ 受信データに {} が見つかりませんでした。", key);
    }
}

void GoogleAdMob::setIdfa(const std::string& idfa)
{
    // The setters of all three formats end here, so this may run several times. As _idfa is
    // optional, an empty string counts as an answer; only a value not yet delivered blocks the
    // start.
    _idfa = idfa;
    after(0, [this] { InitSDK(); });
}

bool GoogleAdMob::InitCheck() const
{
    const std::pair<bool, const char*> obstacles[] = {
        {m_sdk != Sdk::Off, "すでに初期化済み"},
        {!_idfa, "IDFA が未取得"},
        {_useBanner && _adUnitIdBN.empty(), "バナー用 AdUnitID が未取得"},
        {_useMRec && _adUnitIdRC.empty(), "MRec 用 AdUnitID が未取得"},
        {_useVideoAd && (_adUnitIdIS.empty() || _adUnitIdRV.empty()), "動画広告用 AdUnitID が未取得"},
    };
    for (const auto& [stands, reason] : obstacles) {
        if (stands) {
            logInfo("[AdMob]: InitCheck() @ {}のためスキップします。", reason);
            return false;
        }
    }
    return true;
}

// Tried when the ids arrive and when the advertising id does; the attempt that finds nothing
// missing goes through. If a banner is wanted and the advertising id comes first, _adUnitIdBN is
// still empty and InitCheck() refuses; the server's reply then triggers the next attempt.
void GoogleAdMob::InitSDK()
{
    if (m_sdk == Sdk::Starting || !InitCheck())
        return;
    m_sdk = Sdk::Starting;
    logInfo("[AdMob]: InitSDK() @ AdMob SDK 初期化開始...");
    AdNetwork::Instance().initialize(_lineAppId, [this](const std::vector<AdapterStatus>& adapters) {
        for (const AdapterStatus& adapter : adapters) {
            if (adapter.ready)
                logInfo("[AdMob]:  InitSDK() @ AdMob SDK Adapter: {} is initialized.", adapter.name);
            else
                logWarning("[AdMob]:  InitSDK() @ AdMob SDK Adapter: {} not ready.", adapter.name);
        }
        logInfo("[AdMob]: InitSDK() @ AdMob SDK 初期化完了。");
        // Has to come before the Init calls, because awaitsSdk() would otherwise stop them again
        // and no view or video would be opened. Adapters that are not ready are only logged and do
        // not hold this up.
        m_sdk = Sdk::Started;
        if (_useBanner)
            InitBanner();
        if (_useMRec)
            InitMRec();
        if (_useVideoAd)
            InitVideoAd();
    });
}

const GoogleAdMob::ViewWords GoogleAdMob::bannerWords{"Banner", "バナー", false},
    GoogleAdMob::rectangleWords{"MRec", "MRec ", true};

void GoogleAdMob::InitBanner()
{
    if (!awaitsSdk(_useBanner))
        open(m_banner, AdView::create(AdView::Format::Banner, _adUnitIdBN), bannerWords);
}

void GoogleAdMob::InitMRec()
{
    if (!awaitsSdk(_useMRec))
        open(m_rectangle, AdView::create(AdView::Format::Rectangle, _adUnitIdRC), rectangleWords);
}

// A new view stays hidden even if it is wished shown, until the next show or resume.
void GoogleAdMob::open(Display& display, AdView& view, const ViewWords& words)
{
    display.view = view;
    view.loaded.subscribe(*this, [&display, &words](const AdResponse& response) {
        logInfo("[AdMob]: HandleOn{}AdLoaded() @ {}広告ロード完了。Adapter: {}, AdResponseId: {}", words.handler,
                words.name, response.adapter, response.id);
        display.isLoaded = true;
    });
    view.failedToLoad.subscribe(*this, [&display, &words](int code) {
        logError("[AdMob]: HandleOn{}AdFailedToLoad() @ {}広告ロード失敗。{}", words.handler, words.name,
                 AdError::describe(code));
        // After a failed load, a loaded banner drops to not ready (true and false), a loaded
        // rectangle stays ready (true and true), and a view that never loaded stays not ready
        // either way.
        display.isLoaded = display.isLoaded && words.staysLoaded;
    });
    view.load();
}

// Device pixels, y from the top, as the network places a rectangle.
GoogleAdMob::PixelRect GoogleAdMob::ConvertRectOnScreen(const Node& target)
{
    const Screen& screen = Screen::get();
    // Stage y grows upwards, so the rectangle's top is its high edge. On a screen 1920 high,
    // corners (100, 300) and (400, 550) give x 100, y 1920 - 550 = 1370, width 300 and height 250.
    const Rect bounds = target.world().bounds(target.rect());
    const Vec2 low = screen.fromStage(bounds.min), high = screen.fromStage(bounds.max);
    return {int(low.x), int(float(screen.height()) - high.y), int(high.x - low.x), int(high.y - low.y)};
}

void GoogleAdMob::ShowMRec(Node& place)
{
    m_rectangle.isShown = true;
    if (!m_rectangle.view)
        return;
    logInfo("[AdMob]: ShowMRec() @ TargetRect width: {}, x: {}, y: {}", place.rect().size().x, place.position().x,
            place.position().y);
    const PixelRect screen = ConvertRectOnScreen(place);
    // The centre of the same rectangle: x 100 and width 300 give 250, y 1370 and height 250 give
    // 1495. ShowMRec() only logs it; the view is placed by follow().
    _mrecRealRect = {screen.x + screen.width / 2, screen.y + screen.height / 2, screen.width, screen.height};
    logInfo("[AdMob]: ShowMRec() @ ScreenRect width: {}, x: {}, y: {}", screen.width, screen.x, screen.y);
    logInfo("[AdMob]: ShowMRec() @ RealRect width: {}, x: {}, y: {}", _mrecRealRect.width, _mrecRealRect.x,
            _mrecRealRect.y);
    ShowMRecAndUpdatePositionWithDelay(place);
}

void GoogleAdMob::ShowMRecAndUpdatePositionWithDelay(Node& place)
{
    logInfo("[AdMob]: ShowMRecAndUpdatePositionWithDelay() @ MRec 表示");
    m_rectangle.present(true);
    m_rectangle.view->follow(place);
    // A routine left from an earlier show would move the view back to its old place.
    m_placing.stop();
    m_placing = start(placeAgainLater(place));
}

// The place may still be moving into its own.
Routine GoogleAdMob::placeAgainLater(Ref<Node> place)
{
    // The waits add up, so the view is placed again 0.1 s and 1.1 s after the show.
    for (const float wait : {0.1f, 1.0f}) {
        co_await seconds(wait);
        if (!place)
            co_return;
        m_rectangle.view->follow(*place);
    }
    logInfo("[AdMob]: ShowMRecAndUpdatePositionWithDelay() @ 遅延位置更新");
}

void GoogleAdMob::Display::wish(bool shown)
{
    isShown = shown;
    present(true);
}

void GoogleAdMob::Display::present(bool inForeground) const
{
    // Deactivating passes false and leaves isShown alone, so the later present(true) brings back
    // only a view that was wished shown.
    if (view)
        view->setShown(isShown && inForeground);
}
