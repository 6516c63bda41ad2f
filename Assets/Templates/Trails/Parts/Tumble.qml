// Heavy things, which hop and then fall.
Shed { direction: "40,140"; speed: "2,6"; drag: 0; acceleration: "0,-16"; spin: "-260,260" }
