# The compositor going away under the running demo, stopped (SIGTERM) or killed (SIGKILL), or
# killed during the start-up question, ends it with exit code 5 and a line on standard error; a compositor without an input seat
# (weston's headless backend) gets no window and no crash: the messages go to standard error
# (no box could be answered there) and the demo and the gallery end with the set-up error's
# exit code (2).
. "$(dirname "$0")/lib.sh"

for signal in TERM KILL; do
  start_weston x11 1024x768
  start_client reflection-map
  answer_helper_question Escape || fail "the question was not asked"
  wait_for_client_window || fail "no window: $(shot lost-no-window)"
  sleep 1
  kill -0 "$app_pid" 2>/dev/null || fail "the demo ended before the compositor went away"
  kill -"$signal" "$WESTON_PID"
  wait "$WESTON_PID" 2>/dev/null || true
  WESTON_PID=
  wait_exit 10
  [ "$exit_code" = 5 ] || fail "exit code $exit_code after SIG$signal to the compositor"
  grep -q "The connection to the display was lost" "$work/stderr" ||
    fail "nothing said on standard error after SIG$signal to the compositor"
  echo "SIG$signal to the compositor: exit code $exit_code"
  stop_weston
done

# Killed while the start-up question waits (zenity shows it): no answer is made up, the loss is
# said once and the demo ends with 5.
start_weston x11 1024x768
start_client reflection-map
for _ in $(seq 200); do
  pgrep -P "$app_pid" >/dev/null && break
  sleep 0.1
done
pgrep -P "$app_pid" >/dev/null || fail "the question was not asked"
sleep 1.5
kill -9 "$WESTON_PID"
wait "$WESTON_PID" 2>/dev/null || true
WESTON_PID=
wait_exit 10
[ "$exit_code" = 5 ] || fail "exit code $exit_code after the compositor was killed during the question"
[ "$(grep -c "The connection to the display was lost" "$work/stderr")" = 1 ] ||
  fail "the loss not said once during the question"
grep -q "Settare lo schermo intero" "$work/stderr" && fail "the question was taken as unanswerable"
echo "compositor killed during the question: exit code $exit_code"
stop_weston

start_weston headless
for program in reflection-map gallery; do
  start_client "$program"
  wait_exit 30
  [ "$exit_code" = 2 ] || fail "$program: exit code $exit_code on a compositor without a seat"
  grep -q "Impossibile creare la finestra" "$work/stderr" ||
    fail "$program: no window message on standard error"
  if [ "$program" = reflection-map ]; then
    grep -q "Settare lo schermo intero" "$work/stderr" || fail "the question is not on standard error"
  fi
  echo "$program without a seat: window message, exit code $exit_code"
done
echo "ok"
