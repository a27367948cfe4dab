#!/usr/bin/env bash
# Checks twinnel-campaign end to end: compress | decompress gives the input back, and a file of
# an unknown encoding fails with its message and a non-zero exit.
# Usage: check_tool.sh TOOL TEST_DATA_DIR
set -euo pipefail
tool=$1
data=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$tool" compress "$data/campaign/worked_example.col1.json" | "$tool" decompress - > "$scratch/round_trip.json"
"$tool" decompress - < /dev/null 2> /dev/null && { echo "empty input was accepted"; exit 1; }
"$tool" decode "$scratch/round_trip.json" > "$scratch/from_round_trip.json"
"$tool" decode "$data/campaign/worked_example.col1.json" > "$scratch/from_file.json"
cmp "$scratch/from_round_trip.json" "$scratch/from_file.json"

sed 's/"col1"/"col2"/' "$data/campaign/worked_example.col1.json" > "$scratch/col2.json"
if "$tool" decode "$scratch/col2.json" 2> "$scratch/error.txt"; then
  echo "a col2 file was decoded"
  exit 1
fi
grep -qx "twinnel-campaign: unknown columnar encoding version: col2" "$scratch/error.txt"
echo "twinnel-campaign checks passed"
