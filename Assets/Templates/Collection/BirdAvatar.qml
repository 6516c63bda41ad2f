import Pellowick
import "../Birds"

BirdPortrait {
    id: portrait

    readonly property alias avatar: avatar

    CanvasGroup {}
    BirdAvatarUI { id: avatar; avatarSkeletonSkin: portrait.skin }
}
