#!/usr/bin/env bash
# Kills the real game at random moments of play and checks what it left on the disk, for as many kills as asked or
# until the time is up, whichever comes first. It needs Xvfb and xdotool, and plays by key presses alone.
# Usage: killsoak.sh GRELVASH SAVESOAK KILLS SECONDS [DISPLAY_NUMBER [TRIBUTE]]
# With TRIBUTE, play starts from a run that the robot has brought to that tribute.
set -u
game=$1 savesoak=$2 kills=$3 seconds=$4 display=:${5:-77} tribute=${6:-}
scratch=$(mktemp -d)
data=$scratch/data/Trovane/Grelvash
runfile=$data/saves/profile_0/encountermodels.txt
export DISPLAY=$display XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=null
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 1

# A profile past the tutorial, with every tip already shown, so that nothing waits for the mouse.
mkdir -p "$data/saves/profile_0"
if [[ -n $tribute ]]; then
  "$savesoak" seed "$data" "$tribute" || exit 1
else
  echo '{"$type": "Trovane.SettingsDataSO, Grelvash", "hasShownLanguageSelector": true}' >"$data/saves/settingsdata.json"
  python3 -c 'import json; print(json.dumps({"$type": "Trovane.LoggerDataSO, Grelvash", "IsTutorialComplete": True,
  "CurrentMaxUnlockedDifficulty": 1, "TipsPlayed": {"$type": "Set<Trovane.TipName>", "$values": list(range(400))}}))' \
    >"$data/saves/profile_0/loggerdata.json"
fi

fail() {
  echo "FAILED at kill $kill: $*"
  failures=$((failures + 1))
}
field() { grep -o "\"$1\":\"[^\"]*\"" <<<"$2" | cut -d'"' -f4; }
hash() { [[ -f $runfile ]] && sha1sum <"$runfile" | cut -c1-12 || echo none; }

failures=0 kill=0 runs_played=0 deadline=$((SECONDS + seconds))
declare -A seen
declare -A by_tribute
while ((kill < kills && SECONDS < deadline)); do
  "$game" >"$scratch/game.log" 2>&1 &
  pid=$!
  sleep 2
  window=$(xdotool search --sync --name Grelvash | head -1)
  # Past the logos and the title, then Continue, or Start and the commander and chapter of a new run.
  for _ in $(seq 1 22); do
    xdotool key --window "$window" space
    sleep 0.5
  done
  xdotool key --window "$window" Return
  sleep 0.5
  xdotool key --window "$window" Return
  # Play for a random while, launching and going on, and watch the run file meanwhile.
  last=$(hash)
  seen[$last]=1
  play=$((2 + RANDOM % 40))
  end=$((SECONDS + play))
  keys=(Return BackSpace)
  while ((SECONDS < end)); do
    # Launch and go on; and skip the playback of a tribute's result, which the other key would only wait for.
    xdotool key --window "$window" "${keys[RANDOM % 2]}"
    for _ in 1 2; do
      sleep 0.25
      now=$(hash)
      if [[ $now != "$last" ]]; then
        seen[$now]=1
        last=$now
      fi
    done
  done
  kill -KILL $pid
  wait $pid 2>/dev/null
  kill=$((kill + 1))

  state=$("$savesoak" inspect "$data")
  after=$(hash)
  [[ $state != *error* ]] || fail "$state"
  for record in settings progress; do
    value=$(field $record "$state")
    [[ $value != unreadable ]] || fail "the $record is unreadable: $state"
  done
  [[ $(field run "$state") != unreadable ]] || fail "the run is unreadable: $state"
  played=$(field progress "$state")
  ((played >= runs_played)) || fail "RunsPlayed went back from $runs_played to $played"
  runs_played=$played
  # What resumes is the turn start that was last seen on the disk, or one newer that was written since: never older.
  if [[ $after != "$last" && -n ${seen[$after]+x} ]]; then fail "an older turn start came back: $after, not $last"; fi
  run=$(field run "$state")
  tribute=${run%.*}
  by_tribute[$tribute]=$((${by_tribute[$tribute]:-0} + 1))
  ls "$data"/saves/profile_0 "$data"/backups/profile_0 2>/dev/null | grep -q 'damaged\|stale' &&
    fail "something was set aside: $(ls "$data"/saves/profile_0 "$data"/backups/profile_0)"
  echo "kill $kill after ${play}s: $state"
done
echo "kills: $kill, failures: $failures, kills by act.tribute on disk: $(for t in "${!by_tribute[@]}"; do
  echo -n "$t=${by_tribute[$t]} "
done), distinct turn starts seen: ${#seen[@]}"
((failures == 0))
