/*
 * Builds the page addresses of the two ad slots and creates each slot from the web-ad template,
 * with one block list shared between them. InitMRec() has to run before ShowMRec(), which uses the
 * slot without a test.
 */
#include "services/ads/web/UniWebViewAd.h"

#include "base/Log.h"
#include "engine/scene/Template.h"
#include "platform/Platform.h"
#include "services/ads/web/AD_NG.h"
#include "services/api/ServerUrl.h"
#include "shell/MainEngine.h"

namespace {

std::string pageUrl(const char* page, std::optional<int> width)
{
    const MainEngine& main = MainEngine::Instance();
    // The prefix is used twice: with a prefix of "abc", the page "_fotter" gives
    // /ad/abc/abc_fotter.php.
    ServerUrl url(fmt::format("/ad/{0}/{0}{1}.php", MainEngine::appPrefix, page));
    url.addAppId().add("c_h", main.screenHeight).add("c_w", main.screenWidth);
    url.add("s_h", MainEngine::stageHeight)
        .add("s_w", MainEngine::stageWidth)
        .add("d_h", main.displayHeight)
        .add("d_w", main.displayWidth);
    if (width)
        url.add("width", *width);
    return url.addVersion().add("platform", Platform::tag).text();
}

} // namespace

void UniWebViewAd::InitBanner()
{
    adFooter = CreateUniWebView(UniWebAd::AD_TYPE::FOOTER, "__Footer", {640, 100}, pageUrl("_fotter", std::nullopt));
}

void UniWebViewAd::InitMRec()
{
    adMRec = CreateUniWebView(UniWebAd::AD_TYPE::RECTANGLE, "__Rectan600", {600, 500}, pageUrl("_600_500", 600));
}

UniWebAd& UniWebViewAd::CreateUniWebView(UniWebAd::AD_TYPE type, const std::string& objectName, Vec2 size,
                                         const std::string& url)
{
    logInfo("[UniWebViewAd]: CreateUniWebView() @ URL: {}", url);
    // Whichever slot is created first adds the block list; the other reuses it.
    if (!adNg)
        adNg = node().add<AD_NG>();
    UniWebAd& slot = Template("web-ad").with("name", objectName).instantiate(&node()).get<UniWebAd>();
    slot.setUp(type, size, url, *adNg);
    return slot;
}

void UniWebViewAd::ShowMRec(Node& place)
{
    logInfo("[UniWebViewAd]: ShowMRec() @ width: {}, height: {}", place.size().x, place.size().y);
    // The width goes first: if it has changed, the slot is already LOADING when _start() runs, and
    // a failed slot is not reloaded twice.
    adMRec->updateSize(place);
    adMRec->_start(&place);
}
