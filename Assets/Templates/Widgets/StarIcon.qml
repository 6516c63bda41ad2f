import Pellowick

// A hole's star rank.
Image {
    id: star

    readonly property alias icon: icon

    size: "80,80"

    StarRankingIcon {
        id: icon
        image: star
        noneRankSpriteColor: Theme.night
        noneRankStarSprite: "Art/UI/StarNone.svg"
        bronzeRankStarSprite: "Art/UI/StarBronze.svg"
        silverRankStarSprite: "Art/UI/StarSilver.svg"
        goldRankStarSprite: "Art/UI/StarGold.svg"
        superstarRankStarSprite: "Art/UI/StarSuper.svg"
    }
}
