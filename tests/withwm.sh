#!/bin/sh
# Runs a test program under an X server of its own, with openbox managing its
# windows. The server takes a free display itself (its lock file decides, so
# two runs at once never share one) and names it on a pipe once it accepts
# connections. Both are ended and waited for when the program ends; its status
# is the script's.
dir=$(mktemp -d "${TMPDIR:-/tmp}/withwm.XXXXXX") || exit 1
fifo=$dir/display
mkfifo "$fifo" || { rmdir "$dir"; exit 1; }
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
server=$!
# The number once the server is up; nothing when it ended without one.
n=
read -r n <"$fifo"
rm -r "$dir"
case $n in
'' | *[!0-9]*)
    echo "withwm.sh: the X server did not start" >&2
    kill $server 2>/dev/null
    wait $server 2>/dev/null
    exit 1
    ;;
esac
export DISPLAY=:$n
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $server 2>/dev/null' INT TERM
"$@"
status=$?
kill $wm $server 2>/dev/null
wait $wm $server 2>/dev/null
exit $status
