# wait_exit [timeout]: waits for the program started as $app_pid to end and sets exit_code;
# calls the sourcing script's fail after the timeout (seconds, default 10).
wait_exit() {
  local timeout=${1:-10}
  for _ in $(seq $((timeout * 10))); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      exit_code=0
      wait "$app_pid" || exit_code=$?
      app_pid=
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end within ${timeout}s"
}
