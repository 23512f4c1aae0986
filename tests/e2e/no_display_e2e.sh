# Without any display the demo says that it cannot create its window, once, and ends with the
# set-up error's exit code (2);
# the same whether the desktop's zenity program is installed or not.
. "$(dirname "$0")/lib.sh"
for zenity in present hidden; do
  with_zenity "$zenity"
  code=0
  (cd "$build" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH="$program_path" \
    ./reflection-map) >"$work/stdout" 2>"$work/stderr" || code=$?
  [ "$code" = 2 ] || fail "zenity $zenity: exit code $code"
  # The start-up question and the fatal message each reach standard error exactly once.
  for text in "Video!: Settare lo schermo intero?" \
    "Error: Impossibile creare la finestra per la rispettiva applicazione!"; do
    count=$(grep -cF "$text" "$work/stderr" || true)
    [ "$count" = 1 ] || fail "zenity $zenity: '$text' on standard error $count times"
  done
done
echo "ok"
