# What the scenarios measure of the program started as $app_pid: its end, its processor time.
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

# Processor time (user + system) the running program ($app_pid) uses over ten seconds, in
# percent of one core with all its threads.
cpu_percent_over_10s() {
  local before after
  before=$(awk '{print $14 + $15}' "/proc/$app_pid/stat")
  sleep 10
  after=$(awk '{print $14 + $15}' "/proc/$app_pid/stat")
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", 100 * t / hz / 10 }'
}
