// Things that are lighter than air.
Shed { sway: 0.6; acceleration: "0,7"; lifetime: "0.8,1.2" }
