"""The loading bar, and the tester's group buttons beside it."""
from kit import *

picture("UI/loading/tiao5.png", 540, 60, raised(540, 60, 26, "wood", well(516, 32, "#5b2f12", 16), lip=5, shadow=3))
picture("UI/loading/tiao4.png", 510, 60, at(0, -4, bar(510, 27, "green")))
surface("merge/blueBar.png", 130, 46, button, "blue")
