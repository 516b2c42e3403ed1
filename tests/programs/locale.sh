# A first start speaks the desktop's language.
source "$(dirname "$0")/support.bash"

start_display 1280x800
unset LC_ALL LC_MESSAGES
LANG=pt_BR.UTF-8 open_game
eventually grep '"language":"pt-BR"' "$scratch/log"
close_game
