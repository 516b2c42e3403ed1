"""The digit fonts."""
from kit import *

PEARL, HONEY, LEAF = gradient(WHITE, "#ffefc8"), gradient("#fff6a8", "#ffb62b"), gradient("#d2ff8a", "#62c42e")
DARK_LEAF = "#245213"

digits("UI/font/white_M", 60, PEARL, INK, {"+": "j", "=": "d"})
digits("UI/font/white_L", 80, PEARL, INK, {"+": "j", "=": "d"})
digits("UI/font/green1_", 48, LEAF, DARK_LEAF, {"+": "jia", "%": "fenhao"})
digits("UI/font/green_", 44, WHITE, DARK_LEAF, {"x": "x", "%": "fenhao", "-": "jian"})
digits("UI/common/xg/xg_", 96, PEARL, INK, {"+": "j", "x": "x"})
digits("merge/fonts/whiteL_", 56, PEARL, INK, {"+": "jia", "-": "jian", "x": "x", ".": "dian", ":": "mh", "K": "K", "M": "M", "B": "B"})
digits("ui_gold_", 40, HONEY, INK, first=1)
digits("ui_sz_", 48, PEARL, INK)
digits("plexory/v1/combo/", 60, HONEY, "#932017")
digits("UI/specialBuy/g_", 64, HONEY, "#932017", {"+": "jia"})
digits("UI/specialBuy/time_", 40, WHITE, "#932017", {":": "space", ".": "dian", "$": "gold"})
digits("UI/iapnewshop/green_num/", 44, WHITE, DARK_LEAF, {"$": "s", ".": "dian"})
digits("UI/start/sz/", 36, PEARL, INK)
digits("UI/iapshop/x", 44, PEARL, INK, {".": "", "$": "$"})
digits("UI/num/cm/cm", 56, HONEY, INK, {"+": "jia", "x": "x"})

# These two are set with a negative spacing, hence the side margins.
digits("finish/win_", 80, HONEY, INK, {"+": "jia"}, width=60)
digits("plexory/flyScore/flyScore_", 68, HONEY, INK, {"+": "jia"}, width=49)

digits("plexory/v9/comboNumber/", 52, HONEY, INK, {"x": "x"})
picture("plexory/v9/comboNumber/Combo.png", 156, 52, at(0, -1, lettering("Combo", 44, HONEY, INK)))
