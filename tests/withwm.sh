#!/bin/sh
# Runs a test program under an X server of its own, on the first free display
# from :99 (or from VARNHOLT_TEST_DISPLAY), with openbox managing its windows.
# Both are ended and waited for when the program ends; its status is the
# script's.
first=${VARNHOLT_TEST_DISPLAY:-99}
n=$first
while :; do
    Xvfb :$n -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    server=$!
    # Up once its socket is there; gone at once if the display is taken.
    while kill -0 $server 2>/dev/null && [ ! -S /tmp/.X11-unix/X$n ]; do
        sleep 0.05
    done
    sleep 0.05
    kill -0 $server 2>/dev/null && break
    n=$((n + 1))
    if [ $n -ge $((first + 50)) ]; then
        echo "withwm.sh: no free X display from :$first" >&2
        exit 1
    fi
done
export DISPLAY=:$n
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $server 2>/dev/null' INT TERM
"$@"
status=$?
kill $wm $server 2>/dev/null
wait $wm $server 2>/dev/null
exit $status
