import Pellowick

// The card that menus and dialogs are laid out on. Put a Ribbon on its top edge for a title.
Box {
    color: Theme.cream
    radius: 56
    outline: Theme.outline + 1
    lip: 18
    lipColor: Theme.sand
    shadow: 22
}
