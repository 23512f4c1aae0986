# The starter as the tree builds it: window up, textured shapes turning, Escape ends it with 0.
exec bash "$(dirname "$0")/run_starter.sh" "$1"
