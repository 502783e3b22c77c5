#!/bin/sh
# The desktop game's start to its first frame and its memory, against the smallest SDL program,
# on a virtual X server: bench/cold_start/run.sh [--build DIR] [--runs N] [--plays N]
exec xvfb-run -a -s "-screen 0 1024x768x24" python3 "$(dirname "$0")/measure.py" "$@"
