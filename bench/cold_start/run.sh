#!/bin/sh
# Cold start of the desktop game to its first drawn frame, and its peak memory, on a virtual X
# server: bench/cold_start/run.sh [--game PATH] [--runs N]
exec xvfb-run -a -s "-screen 0 1024x768x24" python3 "$(dirname "$0")/measure.py" "$@"
