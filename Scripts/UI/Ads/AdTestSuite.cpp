/*
 * Loads and shows one ad of each kind at the press of a button, and lists the consent, metadata
 * and segment entries that the ad network holds for the player. A button only starts the load; the
 * ad's Loaded event then shows it.
 */
#include "Scripts/UI/Ads/AdTestSuite.h"

#include "Platform/Services/Ads/AdNetwork.h"

namespace pw {

PW_QML_TYPE(AdTestSuite)

void AdTestSuite::OnCreated() {
    _interstitialButton->OnClick.Subscribe(this, [this] { _interstitial.LoadAd(); });
    _videoButton->OnClick.Subscribe(this, [this] { _video.LoadAd(); });
    _bannerButton->OnClick.Subscribe(this, [this] { _banner.LoadAd(); });
    _closeButton->OnClick.Subscribe(this, &AdTestSuite::Close);

    _interstitial.Loaded.Subscribe(this, [this] { _interstitial.ShowAd("test_suite"); });
    _video.Loaded.Subscribe(this, [this] { _video.ShowAd("test_suite"); });
    _banner.Loaded.Subscribe(this, [this] { _banner.ShowAd(); });
    // The report is built once, so later changes to the player's data show only when the suite is
    // opened again.
    ShowReport();
}

void AdTestSuite::ShowReport() {
    const AdNetwork::Audience& player = AdNetwork::Instance().Player;
    std::string text = fmt::format("consent: {0}", player.HasConsent);
    for (const AdNetwork::Entries* entries : {&player.MetaData, &player.Segment})
        for (const auto& [key, value] : *entries)
            text += fmt::format("\n{0}: {1}", key, value);
    _report->SetText(text);
}

} // namespace pw

#include "moc_AdTestSuite.cpp"
