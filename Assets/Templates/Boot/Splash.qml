import Pellowick
import "../MainMenu"

Box {
    color: Theme.night

    Canvas { sortingOrder: 500 }
    CanvasGroup { id: whole }
    SplashScreenManager {
        animator: logo.animation
        canvasGroup: whole
        logoCanvasGroup: logoGroup
        sceneToPrepare: "SkimmoMainMenuScene"
    }

    RectItem {
        CanvasGroup { id: logoGroup }

        Starlight {}
        Logo {
            id: logo
            scale: "0.94,0.94"

            AudioSource { id: jingle; clip: "Ui/Splash" }
            SplashScreenAudio { audioSource: jingle }
        }
    }
}
