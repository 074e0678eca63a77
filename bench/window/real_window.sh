#!/bin/sh
# The window's figures in a real X window (Xvfb, SDL's software renderer), the game pinned to two cores:
# time from start to the game scene's first frame, CPU while idle and while hidden, frames per second
# while tapping ten times a second, resident memory. LATE=1 starts from the late-game save.
#   bench/window/real_window.sh            (BUILD=build DISP=:71 by default)
set -eu
BUILD=${BUILD:-build}
DISP=${DISP:-:71}
DATA=$(mktemp -d /tmp/harnok-window-XXXXXX)
Xvfb "$DISP" -screen 0 1280x1024x24 >/dev/null 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$DATA"' EXIT
sleep 1
export DISPLAY="$DISP" SDL_AUDIODRIVER=dummy
if [ "${LATE:-0}" = 1 ]; then
    "$BUILD/app/harnok-sim" --state late-game --data-dir "$DATA" --seconds 1 >/dev/null 2>&1
else
    "$BUILD/app/harnok-sim" --data-dir "$DATA" --seconds 10 >/dev/null 2>&1  # past the first start's intro
fi

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# CPU of process $1 over $2 seconds, in percent of one core.
cpu() {
    a=$(ticks "$1")
    sleep "$2"
    b=$(ticks "$1")
    awk -v d=$((b - a)) -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN { printf "%.1f", 100 * d / hz / s }'
}
# Frames per second of a finished run, from its closing line.
fps() {
    sed -n 's/.*stopping after \([0-9.]*\) s of game time, \([0-9]*\) frames drawn.*/\2 \1/p' "$1" |
        awk '{ printf "%.1f frames per second (%d frames in %.1f s)", $1 / $2, $1, $2 }'
}
start() {
    taskset -c 0,1 "$BUILD/app/harnok" --data-dir "$DATA" --seconds "$1" >"$DATA/run.log" 2>&1 &
    GAME=$!
    until grep -q "first frame of GameScene" "$DATA/run.log"; do sleep 0.05; done
    WIN=$(xdotool search --name '^Harnok$' | head -1)
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
start 40
grep -o "first frame of GameScene shown [0-9]* ms after start" "$DATA/run.log"
sleep 3
echo "idle: $(cpu $GAME 10) % of a core"
xdotool windowunmap "$WIN"
sleep 2
echo "hidden: $(cpu $GAME 10) % of a core"
xdotool windowmap "$WIN"
grep VmHWM "/proc/$GAME/status"
wait $GAME
grep "frames shown" "$DATA/run.log" | sed 's/.*window: /idle run: /'

start 22
eval "$(xdotool getwindowgeometry --shell "$WIN")"
# The training spot: canvas point (0, 60) of the 1136-unit-high canvas, letterboxed into the window.
xdotool mousemove --window "$WIN" $((WIDTH / 2)) $((HEIGHT / 2 - HEIGHT * 60 / 1136))
(while kill -0 $GAME 2>/dev/null; do xdotool click 1; sleep 0.1; done) &
echo "tapping: $(cpu $GAME 20) % of a core"
grep VmRSS "/proc/$GAME/status"
wait $GAME
grep "frames shown" "$DATA/run.log" | sed 's/.*window: /tapping run: /'
echo "tapping: $(fps "$DATA/run.log")"
