import Pellowick

Label { size: "0,80"; fontSize: 62; shrink: false; outline: 0.14; color: "#fffbd0"; bottomColor: Theme.yellow }
