#!/bin/sh
# The decimated analysis of 10,000,000 samples against its numpy/scipy peer,
# in one run: decime_bench (built with the bench preset), then the peer, then
# the ratio of the peer's time to one thread's, in real and in CPU time.
#   bench/decime_peer.sh [build/bench]
set -e
ici=$(dirname "$0")
construit=${1:-build/bench}
grep -m1 'model name' /proc/cpuinfo
nous=$("$construit/bench/decime_bench" | tee /dev/stderr | grep 'decime one thread')
pair=$("${PYTHON:-/usr/bin/python3}" "$ici/decime_scipy.py")
echo "$pair"
echo "$nous" "$pair" | awk '{ printf "peer / one thread: real %.1fx, cpu %.1fx\n", $12 / $5, $15 / $8 }'
