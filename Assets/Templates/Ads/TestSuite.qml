import Pellowick
import "../Widgets"

RectItem {
    objectName: "AdTestSuite"

    Canvas { sortingOrder: 900 }
    AdTestSuite {
        report: report
        interstitialButton: interstitial
        videoButton: video
        bannerButton: banner
        closeButton: close
    }

    Box { color: Theme.night }
    Panel {
        position: "0,20"
        size: "1240,640"

        Ribbon { localized: "AD_TEST_SUITE" }
        CloseFace { objectName: "Close"; CustomButton { id: close } }

        Well {
            margins: [54, 110, 600, 70]

            DarkLabel { id: report; objectName: "Report"; margins: 32; align: Anchor.Left; fontSize: 38; wrap: true }
        }
        RectItem {
            margins: [680, 110, 54, 70]

            ColumnLayout { stretch: true; spacing: Theme.gap }

            ButtonFace { objectName: "Interstitial"; localized: "AD_TEST_INTERSTITIAL"; CustomButton { id: interstitial } }
            ButtonFace { objectName: "Video"; localized: "AD_TEST_VIDEO"; CustomButton { id: video } }
            ButtonFace { objectName: "Banner"; localized: "AD_TEST_BANNER"; CustomButton { id: banner } }
        }
    }
}
