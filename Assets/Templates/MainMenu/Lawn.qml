import Pellowick

// The living picture behind every page of the main menu.
WorldObject {
    MenuScenery { hole: "Courses/MainMenu.hole"; camera: camera }

    WorldObject {
        position: "65,19.4"

        Camera { id: camera; orthographicSize: 21 }
        AudioListener {}
    }
}
