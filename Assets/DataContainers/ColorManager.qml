import Pellowick

ColorManager {
    playerPalettes: [
        { light: "#ffd43b", dark: "#d98a0b" },
        { light: "#4fc8ff", dark: "#1a74d1" },
        { light: "#ff6b6b", dark: "#c22d45" },
        { light: "#7be04f", dark: "#2e9a35" },
        { light: "#c08bff", dark: "#7440d1" },
        { light: "#ff9f43", dark: "#cf5a14" },
        { light: "#ff94d6", dark: "#cf3f98" },
        { light: "#4ff0d0", dark: "#0f9a90" }
    ]
    defaultColourPallet: ({ light: "#e4e9f7", dark: "#7480a3" })

    birdPartRarityGradient: ["#8fe06a", "#4fc8ff", "#c08bff", "#ffc62e"]
    rarityPalettes: ({
        common: { ribbon: "#56cc3f", text: "#d6ffc2", background: "#3f9f52", halftone: "#6cc76a" },
        rare: { ribbon: "#2ba3f7", text: "#c8eeff", background: "#2470cf", halftone: "#4aa0ef" },
        epic: { ribbon: "#9d66f5", text: "#ecd9ff", background: "#6a3cc4", halftone: "#9366e6" },
        legendary: { ribbon: "#ffb01f", text: "#fff3b8", background: "#e87b17", halftone: "#ffae38" }
    })
}
