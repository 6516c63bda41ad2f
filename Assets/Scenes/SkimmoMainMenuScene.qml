import Pellowick
import "../Templates/Collection"
import "../Templates/MainMenu"
import "../Templates/Multiplayer"
import "../Templates/Settings"
import "../Templates/Shop"
import "../Templates/SinglePlayer"

// One line for each menu; docs/main-menu.md says how to add one.
Scene {
    Lawn {}
    WorldObject { BlurGameCamera {} }
    Header { id: header }
    Settings { openButton: header.settingsButton }
    TabColumn {
        Tab { id: shopTab; objectName: "ShopTab"; icon: "Art/MainMenu/Shop.svg"; localized: "MAIN_MENU_TAB_SHOP"; color: Theme.purple }
        Tab { id: homeTab; objectName: "HomeTab"; icon: "Art/MainMenu/Birdhouse.svg"; localized: "MAIN_MENU_TAB_HOME" }
        Tab { id: aviaryTab; objectName: "AviaryTab"; icon: "Art/MainMenu/Birdie.svg"; localized: "MAIN_MENU_TAB_BIRDIES"; color: Theme.blue }
    }

    LandingMenu { id: landing; homeButton: homeTab.button }
    WorldSelect { MenuOpener { button: landing.singlePlayerButton } }
    CourseSelect {}
    HoleSelect {}
    SuperStarUnlock {}
    PlayerInfo {}
    AviaryPage { id: aviary; tabButton: aviaryTab.button }
    CollectionPage { openButton: aviary.collectionButton }
    // Each made in a frame of its own behind the wipe; they come last, as their canvases stack above the rest.
    Deferred { BirdDetails {} }
    Deferred { ShopPage { tabButton: shopTab.button } }
    Deferred { MultiplayerMenu { openButton: landing.multiplayerModeButton } }
}
