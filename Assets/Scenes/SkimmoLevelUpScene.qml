import Pellowick
import "../Templates/LevelUp"
import "../Templates/Widgets"

// For development, `./play --scene SkimmoLevelUpScene` plays two samples.
Scene {
    component Slot: RectItem {
        size: "260,300"

        CanvasGroup {}
    }

    Box {
        objectName: "Backdrop"
        color: "#4a2aa8"

        Canvas {}

        Image { sprite: "Art/UI/Dots.svg"; mode: Image.Tiled; color: "#14ffffff" }
        Image { position: "0,180"; size: "2000,2000"; sprite: "Art/World/Particles/Glow.svg"; color: "#b0b47cff" }
    }

    RectItem {
        objectName: "LevelUpMenu"

        Canvas { sortingOrder: 10 }
        CanvasGroup {}
        AudioSource {}
        LevelUpMenu {
            partTileTemplate: "Collection/PartTile"
            mainWindowLayoutElement: windowLayout
            windowBackgroundTransform: card
            windowBackgroundStartHeight: 660
            windowBackgroundEndHeight: 1000
            headerTransform: header
            levelText: level
            levelFlashImage: flash
            particlesCanvasGroup: particles
            sparkleParticles: sparkles
            levelBurstParticles: burst
            slider: bar.slider
            sliderParentTransform: barSlot
            rewardsParentCanvasGroup: rewards
            buxText: bux.label
            eggsText: eggs.label
            traitsDiscoveredParentTransform: discovered
            rewardsContainerTransform: tiles
            fillSfx: "Ui/Fill"
            finishSfx: "Ui/LevelUp"
            tileSfx: "Ui/Pop"
            cornerParentTransform: corner
            nextRewardButton: next
        }

        RectItem {
            CanvasGroup { id: particles }

            Image {
                position: "0,250"
                size: "2300,2300"
                sprite: "Art/UI/Rays.svg"
                color: "#ffe9a0"

                Spin { degreesPerSecond: 9 }
            }
            RenderItem {
                size: "10,10"
                zoom: 40

                ParticleSystem {
                    id: sparkles
                    texture: "Art/World/Particles/Spark.svg"
                    playOnEnable: false
                    rate: 22
                    shapeSize: Qt.point(52, 26)
                    speed: Qt.point(0.3, 1.2)
                    lifetime: Qt.point(1, 1.8)
                    size: Qt.point(0.7, 1.9)
                    sizeOverLifetime: [0, 1, 0.6, 0]
                    startColors: [Theme.white, "#fff2a8"]
                }
            }
        }

        RectItem {
            objectName: "Window"
            size: "1000,0"

            LayoutElement { id: windowLayout }

            Panel { id: card; position: "0,-30"; size: "900,610"; CanvasGroup {} }
            RectItem {
                id: barSlot
                anchor: Anchor.Top
                position: "0,-490"
                size: "760,0"

                CanvasGroup {}
                LayoutElement {}

                SliderBar { id: bar; position: "30,0"; size: "660,56"; hasKnob: false; color: Theme.purple }
                Image { position: "-320,0"; size: "112,112"; sprite: "Art/UI/Icons/Xp.svg" }
            }
            RectItem {
                CanvasGroup { id: rewards }

                Prize { id: bux; objectName: "Bux"; position: "-360,190"; icon: "Art/UI/Icons/Bux.svg" }
                Prize { id: eggs; objectName: "Eggs"; position: "360,190"; icon: "Art/UI/Icons/Egg.svg" }
                Pill {
                    id: discovered
                    position: "0,-20"
                    size: "600,84"

                    Label { margins: [36, 8]; localized: "LEVEL_UP_DISCOVERED" }
                }
                RectItem {
                    id: tiles
                    objectName: "Tiles"
                    position: "0,-260"
                    size: "840,340"

                    RowLayout { spacing: 24 }

                    Slot {}
                    Slot {}
                    Slot {}
                }
            }
            RectItem {
                id: header
                anchor: Anchor.Top
                size: "800,520"

                Ribbon { pivot: "0.5,1"; size: "600,136"; localized: "LEVEL_UP_TITLE" }
                RenderItem {
                    position: "0,-60"
                    size: "10,10"
                    zoom: 48

                    ParticleSystem {
                        id: burst
                        texture: "Art/World/Particles/Petal.svg"
                        playOnEnable: false
                        looping: false
                        rate: 0
                        burst: 130
                        direction: Qt.point(-30, 210)
                        shapeRadius: Qt.point(1, 2.5)
                        speed: Qt.point(16, 60)
                        drag: 2.4
                        acceleration: Qt.point(0, -12)
                        sway: 0.4
                        lifetime: Qt.point(2.2, 3.6)
                        size: Qt.point(0.7, 1.2)
                        rotation: Qt.point(0, 360)
                        spin: Qt.point(-360, 360)
                        sizeOverLifetime: [1, 1, 1, 1, 0]
                        startColors: [Theme.yellow, Theme.red, Theme.green, Theme.sky, Theme.white, Theme.orange]
                    }
                }
                Image {
                    position: "0,-60"
                    size: "350,350"
                    sprite: "Art/UI/LevelBadge.svg"

                    Label { id: level; objectName: "Level"; position: "0,4"; size: "210,200"; fontSize: 160 }
                    Image { id: flash; sprite: "Art/UI/Disc.svg" }
                }
            }
        }

        RectItem {
            ScreenSafeAreaConfiner {}

            RectItem {
                id: corner
                anchor: Anchor.BottomRight
                size: "300,210"

                ButtonFace {
                    objectName: "Next"
                    position: "-14,0"
                    size: "256,140"
                    color: Theme.green
                    localized: "LEVEL_UP_NEXT"
                    shines: true

                    CustomButton { id: next }
                }
            }
        }
    }
}
