// The provider that serves the banner and the rectangle from pages of our own server, when the settings choose it.
#pragma once

#include "engine/scene/Singleton.h"
#include "services/ads/AdProviders.h"
#include "services/ads/web/UniWebAd.h"

// Forwards the banner calls to the footer slot and the rectangle calls to the other. The slots
// exist only after InitBanner() and InitMRec(), and the rest use them without a test, so each Init
// call must come first.
class UniWebViewAd : public Singleton<UniWebViewAd>, public IBannerAd, public IMRecAd {
public:
    void InitBanner() override;
    // The argument is not needed: _reload() builds a new address with the identifier that
    // AdManager holds at that moment.
    void SetIdfaBanner(const std::string&) override { adFooter->_reload(); }
    bool IsReadyBanner() const override { return adFooter->isAvailable(); }
    void ShowBanner() override { adFooter->_start(nullptr); }
    void HideBanner() override { adFooter->_stop(); }
    void ActivateBanner() override
    {
        adFooter->onActiveHandler();
        // onActiveHandler() only sets the focus flag; this call is what shows a started ad that is
        // ready.
        adFooter->_adActive();
    }
    void DeactivateBanner() override
    {
        adFooter->onDeactiveHandler();
        adFooter->_chudan();
    }

    void InitMRec() override;
    void SetIdfaMRec(const std::string&) override { adMRec->_reload(); }
    bool IsReadyMRec() const override { return adMRec->isAvailable(); }
    void ShowMRec(Node& place) override;
    void HideMRec() override { adMRec->_stop(); }
    void ActivateMRec() override
    {
        adMRec->onActiveHandler();
        adMRec->_adActive();
    }
    void DeactivateMRec() override
    {
        adMRec->onDeactiveHandler();
        adMRec->_chudan();
    }

private:
    UniWebAd& CreateUniWebView(UniWebAd::AD_TYPE type, const std::string& objectName, Vec2 size,
                               const std::string& url);

    Ref<AD_NG> adNg;
    Ref<UniWebAd> adFooter, adMRec;
};
