// Light things, which rock as they sink.
Shed { rotation: "0,360"; spin: "-140,140"; sway: 0.9; acceleration: "0,-3"; lifetime: "0.8,1.2" }
