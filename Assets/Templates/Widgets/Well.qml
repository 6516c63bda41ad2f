import Pellowick

// A sunken area inside a Panel: a row of a list, a group of values.
Box {
    color: Theme.sand
    radius: Theme.radius - 8
}
