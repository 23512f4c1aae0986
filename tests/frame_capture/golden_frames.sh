# The demo's chosen frames against the reference pictures in golden/: frame_capture renders them
# into BUILD/golden_frames, compare_frames holds each to its reference and leaves a difference
# image beside it on a mismatch.
#
# The limits, from measurements on Mesa 22.3.6 (llvmpipe, pictures at 400 x 300):
# - llvmpipe gave the same bytes on SDL's offscreen driver and on Xvfb, with 1, 2, 4, 8 and 16
#   rasterising threads (LP_NUM_THREADS, 0 too), with 128-bit vectors instead of 256, and from
#   the RelWithDebInfo build as from the Debug build under the sanitizers.
# - softpipe, Mesa's other software rasteriser (GALLIUM_DRIVER=softpipe), stands in for the
#   differences of another Mesa: at most 0.125% of the pixels off by more than 16 and 2.77% off
#   by more than 2 (largest difference 85).
# - Changes of the demo that must fail: without the mirror 10.8% off by more than 16; the orbit
#   reversed 6.1% (frame 30); the three textures loaded with mipmapped minification 10.9% off by
#   more than 2; starting with nearest minification 7.3% off by more than 2.
# Large differences on more than 0.5% of the pixels (an object moved, came or went), or small
# ones on more than 4.5% (the textures filtered otherwise), are a mismatch.
#
# To renew the references after an intended change of the picture: run
# `frame_capture tests/frame_capture/golden` from the build directory and look at them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
out=$build/golden_frames
rm -rf "$out"
mkdir -p "$out"
(cd "$build" && ./frame_capture "$out")
status=0
for golden in "$here"/golden/*.bmp; do
  name=$(basename "$golden" .bmp)
  "$build/compare_frames" "$golden" "$out/$name.bmp" "$out/$name.difference.bmp" 16:0.5 2:4.5 ||
    status=1
done
exit $status
