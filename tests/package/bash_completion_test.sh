#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bash completion, run as bash runs it: COMP_WORDS split the way bash
# splits a line (with '=' in COMP_WORDBREAKS, "--zone=Eu" is "--zone" "="
# "Eu"), COMP_CWORD, COMP_LINE and COMP_POINT set, and COMPREPLY compared
# with the expected words. Zones come from a small tz directory made here
# (TZDIR), holding the kinds of file a real one holds that are not zones;
# one case runs against the system's database when it is there.
#   bash_completion_test.sh COMPLETION_FILE
set -uo pipefail
completion=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tz=$work/zoneinfo
mkdir -p "$tz"/{Europe,America/Argentina,Etc,posix/Europe,right/Europe}
for zone in Europe/Berlin Europe/Belgrade Europe/Paris America/New_York \
            America/Argentina/Buenos_Aires Etc/UTC UTC posix/Europe/Berlin right/Europe/Berlin; do
  printf 'TZif2' > "$tz/$zone"
done
for other in zone.tab zone1970.tab iso3166.tab tzdata.zi leapseconds leap-seconds.list \
             posixrules SECURITY; do
  printf 'x' > "$tz/$other"
done
ln -s Europe/Berlin "$tz/localtime"

# shellcheck source=/dev/null
source "$completion"
export TZDIR=$tz

failed=0 ran=0
# check "EXPECTED WORDS" WORD... : the last WORD is the one being completed.
check() {
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_LINE=${COMP_LINE//' = '/=}  # the line holds "--zone=Eu" as typed
  [[ $COMP_LINE == *' =' ]] && COMP_LINE=${COMP_LINE% =}=
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _lunari
  local actual="${COMPREPLY[*]}"
  ran=$((ran + 1))
  if [[ $actual != "$expected" ]]; then
    printf 'FAIL %-36s expected [%s]\n     %-36s got      [%s]\n' "[$COMP_LINE]" "$expected" "" "$actual"
    failed=$((failed + 1))
  fi
}

months="1 2 3 4 5 6 7 8 9 10 11 12"
counts="0 1 2 3 4 5 6 7 8 9"
all_options="-p --precise --classic --tt -z --zone= -f --format= -e --eclipses -E --eclipses-only --shadow-rule= --now --at= --picture --picture=ascii --picture=svg --rise-set --sun --dark --seasons --solar-terms --crescent --criterion= --place --place= --visible --apsides --nodes --declination --supermoons --supermoons= --moon-names --calendar= --on= --feasts -h --help --version"

# Options, anywhere before "--": among and after the operands too.
check "$all_options"            lunari -
check "--format="               lunari --fo
check "--precise"               lunari --pr
check "--tt"                    lunari --t
check "--visible"               lunari --vi
check "--help"                  lunari --he
check "--classic"               lunari --cl
check "--now --nodes"           lunari --n
check "--picture --picture=ascii --picture=svg" lunari --pi
check ""                        lunari --bogus
check "$all_options"            lunari 1 -
check ""                        lunari -- -
check ""                        lunari -- 1 2000 -
check "--precise"               lunari -p 1 2000 --pr
check "json"                    lunari 1 2000 -f j
check "--zone=Europe/Berlin"    lunari 1 --zone=Europe/Ber
# Format names: after "--format=" (split or not), "-f WORD", "--format WORD",
# "-fWORD" and a cluster ending in f.
check "classic iso json ics svg" lunari --format =
check "svg"                     lunari --format = s
check "json"                    lunari --format = j
check "iso ics"                 lunari --format = i
check "--format=json"           lunari --format=j
check "iso ics"                 lunari -f i
check "classic"                 lunari --format c
check "-fjson"                  lunari -fj
check "json"                    lunari -pf j
check ""                        lunari -f x
# Shadow rules: after "--shadow-rule=" (split or not) and "--shadow-rule WORD".
check "--eclipses --eclipses-only" lunari --ec
check "--shadow-rule="          lunari --sh
check "danjon chauvenet"        lunari --shadow-rule =
check "--shadow-rule=chauvenet" lunari --shadow-rule=c
# Calendars: after "--calendar=".
check "--calendar=hebrew"      lunari --calendar=heb
check "--calendar=hijri-civil" lunari --calendar=hijri-
check "danjon"                  lunari -e --shadow-rule d
# Zone names: the directory's zones and 'local', never posix/, right/ or the
# files that are not zones.
check "local America/Argentina/Buenos_Aires America/New_York Etc/UTC Europe/Belgrade Europe/Berlin Europe/Paris UTC" \
                                lunari --zone =
check "Europe/Berlin"           lunari --zone = Europe/Ber
check "Europe/Belgrade Europe/Berlin" lunari --zone = Europe/Be
check "--zone=Europe/Berlin"    lunari --zone=Europe/Ber
check "Europe/Berlin"           lunari -z Europe/Ber
check "Europe/Berlin"           lunari --zone Europe/Ber
check "-zEurope/Berlin"         lunari -zEurope/Ber
check "America/Argentina/Buenos_Aires" lunari -z America/Ar
check "local"                   lunari -z lo
check "UTC"                     lunari -z U
check ""                        lunari -z posix/
check ""                        lunari -z right/
check ""                        lunari -z zone
check ""                        lunari -z leap
check ""                        lunari -z SEC
check ""                        lunari -z posixrules
# Operands: a month first, a count third, nothing for the year or after N.
check "$months"                 lunari ""
check "1 10 11 12"              lunari 1
check "$months"                 lunari -p --tt ""
check "$months"                 lunari -z Europe/Berlin ""
check "$months"                 lunari --zone = Europe/Berlin ""
check "$months"                 lunari -f json -- ""
check ""                        lunari 1 ""
check "$counts"                 lunari 1 2000 ""
check "$counts"                 lunari -5 2000 ""
check "$counts"                 lunari 12 -44 ""
check "$counts"                 lunari -p -f json 1 2000 ""
check "$counts"                 lunari -- 1 2000 ""
check "$counts"                 lunari 1 --tt 2000 ""
check "$counts"                 lunari 1 -z Europe/Berlin 2000 ""
check ""                        lunari 1 2000 9 ""

# The system's tz database, when there is one.
if [[ -f /usr/share/zoneinfo/Europe/Berlin ]]; then
  unset TZDIR
  check "Europe/Berlin"         lunari --zone = Europe/Berl
  check "--zone=Europe/Berlin"  lunari --zone=Europe/Berl
  _lunari_load_zones
  # shellcheck disable=SC2154 # set by _lunari_load_zones
  if grep -qE '^(posix|right)/|\.tab$|^leapseconds$|^tzdata\.zi$|^posixrules$|^localtime$' <<< "$_lunari_zones"; then
    echo "FAIL the system's zone list holds files that are not zones"
    failed=$((failed + 1))
  fi
fi

echo "bash completion: $((ran - failed)) of $ran cases right"
((failed == 0))
