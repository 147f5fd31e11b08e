#!/bin/sh
# Spreads a list of recordings over several hosts with GNU parallel: the
# list is cut into PARTS parts, each host runs one part at a time on all
# its cores, and each part writes its own summary, summary-K.csv.
#   sh parallel.sh HOSTS PARTS LIST [options of marvillons-batch]
#   sh parallel.sh host1,host2 8 list.txt --png 'png/{stem}.png'
# HOSTS as GNU parallel's --sshlogin takes them (":" is this machine). Each
# host needs marvillons-batch and the current folder at the same path (a
# shared file system), as on a cluster.
set -eu
hosts=$1 parts=$2 list=$3
shift 3
seq "$parts" | parallel --will-cite --quote --sshlogin "$hosts" --jobs 1 --workdir . \
  marvillons-batch --inputs "$list" --part "{}/$parts" --quiet --summary "summary-{}.csv" "$@"
