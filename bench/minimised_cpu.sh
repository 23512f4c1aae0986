# Processor time of the running demo over ten seconds, visible and then minimised, under
# openbox with its panel on a private Xvfb; prints "cpu_visible_percent <v> %" and
# "cpu_minimised_percent <v> %" (percent of one core, the rasteriser's threads included).
# usage: minimised_cpu.sh <build directory holding reflection-map>
. "$(dirname "$0")/../tests/desktop/lib.sh" "$1" openbox
start_desktop 1024x768

start_demo
answer_question Escape || fail "no question"
w=$(wait_for_window '"Reflection map"') || fail "no window"
wait_first_frame "$w"
sleep 1
percent_over_10s() {
  local before after
  before=$(cpu_ticks "$app_pid")
  sleep 10
  after=$(cpu_ticks "$app_pid")
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", 100 * t / hz / 10 }'
}
echo "cpu_visible_percent $(percent_over_10s) %"
xdotool windowminimize "$w"
for _ in $(seq 50); do
  xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN && break
  sleep 0.1
done
sleep 1
echo "cpu_minimised_percent $(percent_over_10s) %"
xdotool windowactivate "$w" 2>/dev/null || true
sleep 0.5
focus "$w"
xdotool key Escape
wait_exit 10
