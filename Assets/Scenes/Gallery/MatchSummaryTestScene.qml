import Pellowick
import "../../Templates/App"
import "../../Templates/MatchSummary"
import "../../Templates/Widgets"

// For development: `./play --scene MatchSummaryTestScene` shows the podiums on made-up results.
Scene {
    component Choice: ButtonFace {
        id: choice

        signal chosen()

        size: "190,90"

        SkimmoButton { onClicked: choice.chosen() }
    }

    AppFlow { id: flow }
    Box { color: Theme.sky; MatchSummaryTestScene { id: test; readyState: flow.homeState; summary: summary.ui } }
    MatchSummary { id: summary }

    RectItem {
        anchor: Anchor.BottomLeft
        position: "20,20"
        size: "0,0"

        Canvas { sortingOrder: 90 }
        RowLayout { spacing: 16 }

        Choice { objectName: "Two"; text: "2"; onChosen: test.Present(2, true) }
        Choice { objectName: "Six"; text: "6"; onChosen: test.Present(6, false) }
        Choice { objectName: "Eight"; text: "8"; onChosen: test.Present(8, false) }
    }
}
