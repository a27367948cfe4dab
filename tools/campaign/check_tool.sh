#!/usr/bin/env bash
# Checks twinnel-campaign end to end: compress | decompress gives the input back, encode | decode
# gives what decode gives, and a file of an unknown encoding or with a field that the columnar
# form has no place for fails with its message and a non-zero exit; room sources build into a
# campaign that decodes, an invalid campaign is neither built nor passed by validate, and stats
# count sources and built files alike.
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

"$tool" encode "$data/campaign/four_rooms.json" | "$tool" decode - > "$scratch/through_columnar.json"
"$tool" decode "$data/campaign/four_rooms.json" > "$scratch/plain.json"
cmp "$scratch/through_columnar.json" "$scratch/plain.json"
for command in decode encode; do
  if "$tool" "$command" "$data/campaign/position_with_another_field.json" > /dev/null 2> "$scratch/error.txt"; then
    echo "$command took a position with a field other than x, y and z"
    exit 1
  fi
  grep -qx "caused by: item t is malformed" "$scratch/error.txt"
  grep -qx "caused by: item position has a field other than x, y and z: A" "$scratch/error.txt"
done

sed 's/"col1"/"col2"/' "$data/campaign/worked_example.col1.json" > "$scratch/col2.json"
if "$tool" decode "$scratch/col2.json" 2> "$scratch/error.txt"; then
  echo "a col2 file was decoded"
  exit 1
fi
grep -qx "twinnel-campaign: unknown columnar encoding version: col2" "$scratch/error.txt"
sources="$data/campaign_sources"
"$tool" build "$sources/valid" "$scratch/built.columnar" > /dev/null
"$tool" decode "$scratch/built.columnar" > "$scratch/built.json"
grep -q '"moonbase/gamma.room"' "$scratch/built.json" && { echo "a file name leaked into the campaign"; exit 1; }
grep -q '"id": "gamma"' "$scratch/built.json"
"$tool" validate "$sources/valid" | grep -qx "3 rooms, no problems"
"$tool" stats "$sources/valid" | grep -qx "rooms 3"
"$tool" stats "$scratch/built.columnar" | grep -qx "  cyberman 1"

if "$tool" build "$sources/no_door_back" "$scratch/invalid.columnar" > "$scratch/build.txt"; then
  echo "an invalid campaign was built"
  exit 1
fi
[ ! -e "$scratch/invalid.columnar" ] || { echo "an invalid campaign left a file"; exit 1; }
grep -q 'room "gamma": door "toBeta" leads to "beta", which has no door back$' "$scratch/build.txt"
if "$tool" validate "$sources/no_door_back" > "$scratch/validate.txt"; then
  echo "an invalid campaign passed validation"
  exit 1
fi
grep -qx "2 problems" "$scratch/validate.txt"
echo "twinnel-campaign checks passed"
