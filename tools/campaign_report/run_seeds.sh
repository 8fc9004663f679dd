#!/bin/sh
# Plays the campaign for seeds FIRST..LAST with the greedy and the none policies (at most JOBS at
# once) and draws the report over the seeds into OUT_DIR (seeds.md, campaigns.md and the plots).
#   tools/campaign_report/run_seeds.sh SIM OUT_DIR [FIRST LAST [JOBS]]
set -eu
sim=$1 out=$2 first=${3:-1} last=${4:-10} jobs=${5:-4}
mkdir -p "$out"
rm -f "$out"/greedy_*.json "$out"/none_*.json
for policy in greedy none; do
  seed=$first
  while [ "$seed" -le "$last" ]; do
    echo "$policy $seed"
    seed=$((seed + 1))
  done
done | xargs -P "$jobs" -L 1 sh -c \
  '"$0" --campaign --seed "$3" --policy "$2" --json "$1/$2_$3.json" > /dev/null 2>&1 || echo "$2 seed $3: ombrel-sim failed" >&2' \
  "$sim" "$out"
python3 "$(dirname "$0")/campaign_report.py" "$out"/greedy_*.json "$out"/none_*.json "$out"
