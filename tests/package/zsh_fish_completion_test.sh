#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The zsh and fish completions, in those shells: zsh is driven as a person
# drives it (an interactive zsh in a pseudo-terminal through zsh/zpty, a line
# typed and TAB pressed, the line and the listing read back); fish answers
# `complete -C LINE`. Zones come from a small tz directory made here (TZDIR).
# A shell that is not installed is left out; with neither, the test is
# skipped (77).
#   zsh_fish_completion_test.sh COMPLETIONS_DIR
set -uo pipefail
dir=$1
have_zsh=0 have_fish=0
command -v zsh > /dev/null && have_zsh=1
command -v fish > /dev/null && have_fish=1
if ((!have_zsh && !have_fish)); then
  echo "neither zsh nor fish is installed (Debian packages zsh, fish)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tz=$work/zoneinfo
mkdir -p "$tz"/{Europe,Etc,posix/Europe,right/Europe}
for zone in Europe/Berlin Europe/Belgrade Europe/Paris Etc/UTC UTC posix/Europe/Berlin \
            right/Europe/Berlin; do
  printf 'TZif2' > "$tz/$zone"
done
for other in zone.tab tzdata.zi leapseconds posixrules SECURITY; do printf 'x' > "$tz/$other"; done
export TZDIR=$tz

failed=0 ran=0
report() {  # report NAME OK DETAIL
  ran=$((ran + 1))
  if [[ $2 != 1 ]]; then echo "FAIL $1: $3"; failed=$((failed + 1)); fi
}

if ((have_zsh)); then
  mkdir -p "$work/fpath" "$work/home"
  cp "$dir/_lunari" "$work/fpath/_lunari"
  # Types LINE, presses TAB, then a key whose widget writes the line to a
  # file and marks the end of the output; prints the screen output, and the
  # line is in the file.
  cat > "$work/drive.zsh" << 'ZSH'
zmodload zsh/zpty || exit 3
fpath_dir=$1 line=$2 result=$3
zpty z env -i HOME=$HOME TERM=dumb PATH=$PATH TZDIR=$TZDIR zsh -f -i
zpty -w z "fpath=($fpath_dir \$fpath); autoload -U compinit; compinit -u -D"
zpty -w z "unsetopt listambiguous; zstyle ':completion:*' list-prompt ''; LISTMAX=0; PS1='> '"
zpty -w z "dump() { print -r -- \"\$BUFFER\" > $result; zle -M '<<DONE>>' }; zle -N dump; bindkey '^X^D' dump"
zpty -w z 'print -r READY""READY'
zpty -r z out '*READYREADY*' || exit 4
zpty -w -n z "$line"$'\t\C-x\C-d'
zpty -r z out '*<<DONE>>*' || exit 5
print -r -- "$out"
zpty -d z
ZSH
  # zsh_case LINE EXPECTED_LINE [WORD IN THE LISTING]...
  zsh_case() {
    local line=$1 expected=$2 word screen ok=1 detail=
    shift 2
    rm -f "$work/line"
    screen=$(HOME=$work/home timeout 20 zsh -f "$work/drive.zsh" "$work/fpath" "$line" "$work/line" 2>&1)
    local got
    got=$(cat "$work/line" 2> /dev/null) || { got="(no line: $screen)"; }
    [[ $got == "$expected" ]] || { ok=0; detail="line [$got], expected [$expected]"; }
    for word in "$@"; do
      grep -qw -- "$word" <<< "$screen" || { ok=0; detail+=" listing lacks $word"; }
    done
    report "zsh [$line]" $ok "$detail"
  }
  zsh_case 'lunari --fo'               'lunari --format='
  zsh_case 'lunari --format=j'         'lunari --format=json '
  zsh_case 'lunari --format=s'         'lunari --format=svg '
  zsh_case 'lunari -f i'               'lunari -f i'                iso ics
  zsh_case 'lunari --t'                'lunari --tt '
  zsh_case 'lunari --cl'               'lunari --classic '
  zsh_case 'lunari --vi'               'lunari --visible '
  zsh_case 'lunari --zone=Europe/Ber'  'lunari --zone=Europe/Berlin '
  zsh_case 'lunari -z lo'              'lunari -z local '
  zsh_case 'lunari -z Europe/Be'       'lunari -z Europe/Be'        Belgrade Berlin
  zsh_case 'lunari -z pos'             'lunari -z pos'
  zsh_case 'lunari -p 1'               'lunari -p 1'                10 11 12
  zsh_case 'lunari -5 2000 '           'lunari -5 2000 '            0 5 9
  zsh_case 'lunari 1 2000 --fo'        'lunari 1 2000 --format='
  zsh_case 'lunari -- 1 2000 --'       'lunari -- 1 2000 --'
fi

if ((have_fish)); then
  # fish_case LINE EXPECTED_CANDIDATES (without descriptions, one a line)
  fish_case() {
    local line=$1 expected=$2 got
    got=$(fish --no-config -c "source '$dir/lunari.fish'; complete -C '$line'" 2>&1 | cut -f1)
    report "fish [$line]" "$([[ $got == "$expected" ]] && echo 1)" "got [${got//$'\n'/ }], expected [${expected//$'\n'/ }]"
  }
  nl=$'\n'
  fish_case 'lunari --fo'               "--format"
  fish_case 'lunari --format='          "--format=classic$nl--format=ics$nl--format=iso$nl--format=json$nl--format=svg"
  fish_case 'lunari -f s'               "svg"
  fish_case 'lunari -f j'               "json"
  fish_case 'lunari --cl'               "--classic"
  fish_case 'lunari --vi'               "--visible"
  fish_case 'lunari --zone=Europe/Ber'  "--zone=Europe/Berlin"
  fish_case 'lunari -z E'               "Etc/UTC${nl}Europe/Belgrade${nl}Europe/Berlin${nl}Europe/Paris"
  fish_case 'lunari -z lo'              "local"
  fish_case 'lunari -z pos'             ""
  fish_case 'lunari -p 1'               "1${nl}10${nl}11${nl}12"
  fish_case 'lunari -5 2000 '           "$(seq 0 9)"
  fish_case 'lunari 1 2000 --f'         "--feasts$nl--format"
  fish_case 'lunari -- 1 2000 --'       ""
  fish_case 'lunari 1 '                 ""
fi

echo "zsh and fish completion: $((ran - failed)) of $ran cases right (zsh $have_zsh, fish $have_fish)"
((failed == 0))
