# Processor time of the running demo over ten seconds, visible and then minimised, under
# openbox with its panel on a private Xvfb; prints "cpu_visible_percent <v> %" and
# "cpu_minimised_percent <v> %" (percent of one core, the rasteriser's threads included).
# usage: minimised_cpu.sh <build directory holding reflection-map>
. "$(dirname "$0")/../tests/desktop/lib.sh" "$1" openbox
start_desktop 1024x768

start_windowed_demo
echo "cpu_visible_percent $(cpu_percent_over_10s) %"
minimise_window
echo "cpu_minimised_percent $(cpu_percent_over_10s) %"
xdotool windowactivate "$w" 2>/dev/null || true
sleep 0.5
focus "$w"
xdotool key Escape
wait_exit 10
