import Pellowick
import "../../Birds"
import "../../Widgets"

Box {
    id: row
    radius: 32
    outline: Theme.outline - 1
    lip: 8

    PlayerLobbyEntry {
        playerUsernameText: name
        playerLevelText: level
        playerStarCountTextLocalization: stars
        birdBackground: disc
        avatarSkeletonSkin: bird.skin
        backgroundImage: row
        localPlayerBackground: "#3f63c4"
        normalPlayerBackground: Theme.night
        editNameButton: edit
        kickButton: kick
        hostTextTransform: crown
        aliasSetterDialog: "Multiplayer/Lobby/AliasDialog"
        kickHeaderLocalizedString: "LOBBY_KICK_TITLE"
        kickBodyLocalizedString: "LOBBY_KICK_BODY"
        yesButtonLocalizedString: "GENERAL_YeS"
        noButtonLocalizedString: "GENERAL_NO"
    }

    Box {
        id: disc
        anchor: Anchor.Left
        position: "14,3"
        size: "104,104"
        radius: 999
        outline: 4
        sheen: 0.35
        raycastTarget: false

        BirdPortrait { id: bird; position: "2,-4"; size: "136,136"; frozen: true }
    }
    Label { id: name; objectName: "Name"; anchor: Anchor.TopEdge; margins: [128, 12, 112, 0]; size: "0,58"; align: Anchor.Left }
    RectItem {
        anchor: Anchor.BottomEdge
        margins: [132, 0, 116, 20]
        size: "0,44"

        RowLayout { spacing: 6; align: Anchor.Left }

        Image { size: "40,40"; sprite: "Art/UI/LevelBadge.svg" }
        Label { id: level; objectName: "Level"; text: "1"; fontSize: Theme.smallSize }
        RectItem { size: "6,1" }
        Image { size: "40,40"; sprite: "Art/UI/StarGold.svg" }
        Label { id: stars; objectName: "Stars"; localized: "SELECT_COUNT"; fontSize: Theme.smallSize }
        RectItem { size: "6,1" }
        Image { id: crown; objectName: "HostMark"; active: false; size: "46,46"; sprite: "Art/UI/Icons/Crown.svg" }
    }
    IconFace {
        objectName: "RenameButton"
        active: false
        anchor: Anchor.Right
        position: "-14,3"
        size: "96,100"
        radius: 26
        icon: "Art/UI/Icons/Pencil.svg"

        CustomButton { id: edit }
    }
    IconFace {
        objectName: "KickButton"
        active: false
        anchor: Anchor.Right
        position: "-14,3"
        size: "96,100"
        radius: 26
        color: Theme.red
        icon: "Art/UI/Icons/Close.svg"

        CustomButton { id: kick }
    }
}
