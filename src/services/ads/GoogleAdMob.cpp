// The provider's ad-unit ids, the start of the network, and the two display formats.
#include "services/ads/GoogleAdMob.h"

#include "base/Log.h"
#include "base/Text.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdView.h"
#include "services/api/ApiHelper.h"
#include "services/api/ServerUrl.h"

// Before the network has started, asking for a format only notes the wish and sends for the ids.
bool GoogleAdMob::awaitsSdk(bool& formatUsed)
{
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
    std::map<std::string, std::string> entries; // a repeated key keeps its first value
    for (const std::string& entry : text::split(text::replace(text::replace(reply, "\r", ""), "\n", ""), '&')) {
        if (const size_t equals = entry.find('='); equals != entry.npos)
            entries.try_emplace(entry.substr(0, equals), entry.substr(equals + 1));
    }
    const std::pair<const char*, std::string*> ids[] = {
        {"admb_in_and", &_adUnitIdIS},  {"admb_re_and", &_adUnitIdRV}, {"admb_ban_and", &_adUnitIdBN},
        {"admb_rec_and", &_adUnitIdRC}, {"line_and", &_lineAppId},
    };
    for (const auto& [key, id] : ids) {
        *id = entries[key];
        if (id->empty())
            logWarning("[AdMob]: SetAdUnitIdsFrom() @ 受信データに {} が見つかりませんでした。", key);
    }
}

void GoogleAdMob::setIdfa(const std::string& idfa)
{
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

void GoogleAdMob::InitSDK()
{
    if (m_sdk == Sdk::Starting || !InitCheck())
        return;
    m_sdk = Sdk::Starting;
    logInfo("[AdMob]: InitSDK() @ AdMob SDK 初期化開始...");
    AdNetwork::Instance().initialize(_lineAppId, [this] {
        logInfo("[AdMob]: InitSDK() @ AdMob SDK 初期化完了。");
        m_sdk = Sdk::Started;
        if (_useBanner)
            InitBanner();
        if (_useMRec)
            InitMRec();
        if (_useVideoAd)
            InitVideoAd();
    });
}

void GoogleAdMob::InitBanner()
{
    if (!awaitsSdk(_useBanner))
        open(m_banner, AdView::create(AdView::Format::Banner, _adUnitIdBN), "バナー", false);
}

void GoogleAdMob::InitMRec()
{
    if (!awaitsSdk(_useMRec))
        open(m_rectangle, AdView::create(AdView::Format::Rectangle, _adUnitIdRC), "MRec ", true);
}

// A new view stays hidden even if it is wished shown, until the next show or resume.
void GoogleAdMob::open(Display& display, AdView& view, const char* name, bool staysLoaded)
{
    display.view = view;
    view.loaded.subscribe(*this, [&display, name] {
        logInfo("[AdMob]: {}広告ロード完了。", name);
        display.isLoaded = true;
    });
    view.failedToLoad.subscribe(*this, [&display, name, staysLoaded](int code) {
        logError("[AdMob]: {}広告ロード失敗。{}", name, code);
        display.isLoaded = display.isLoaded && staysLoaded;
    });
    view.load();
}

void GoogleAdMob::ShowMRec(Node& place)
{
    if (m_rectangle.view)
        m_rectangle.view->follow(place);
    m_rectangle.wish(true);
}

void GoogleAdMob::Display::wish(bool shown)
{
    isShown = shown;
    present(true);
}

void GoogleAdMob::Display::present(bool inForeground) const
{
    if (view)
        view->setShown(isShown && inForeground);
}
