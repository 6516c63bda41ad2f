import Pellowick

WorldObject {
    SkimmoAdsManager { persistentSingleton: true; key: "b83f41a0c"; interstitialId: "k3wq7tmv0hrd2eaz" }
    SimplePlaySessionDetector {}
    SkimmoAdsEventListener {}
    AdScreen {
        cardTemplate: "Ads/Card"; bannerTemplate: "Ads/Banner"; testSuiteTemplate: "Ads/TestSuite"
        ratingCardTemplate: "Review/RatingCard"
    }
}
