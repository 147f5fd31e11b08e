#!/bin/sh
# A Slurm job array over a list of recordings: task K of N analyses every
# N-th path of list.txt from the K-th, on the cores Slurm gives it, and
# writes its own summary. Submit with: sbatch slurm.sh
#SBATCH --job-name=marvillons
#SBATCH --array=1-8
#SBATCH --cpus-per-task=4
#SBATCH --time=01:00:00
set -eu
marvillons-batch --inputs list.txt \
  --part "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" --jobs "$SLURM_CPUS_PER_TASK" \
  --png 'png/{stem}.png' --summary "summary-$SLURM_ARRAY_TASK_ID.csv" --quiet
