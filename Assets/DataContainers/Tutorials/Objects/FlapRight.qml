import Pellowick

TutorialObjectData {}
