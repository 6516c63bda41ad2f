import Pellowick

// Six fit a 4:3 screen, and eight one of 16:9.
RectItem { size: "232,10" }
