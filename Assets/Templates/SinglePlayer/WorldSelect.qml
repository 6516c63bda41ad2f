import Pellowick
import "Parts"

Page {
    objectName: "WorldSelect"
    localized: "SELECT_WORLD_TITLE"
    body: TileRow { id: row }

    SinglePlayerWorldSelectPanel { buttonTemplate: "SinglePlayer/WorldTile"; scrollRect: row.scroll }
}
