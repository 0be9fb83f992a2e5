# SPDX-License-Identifier: MIT
# bash completion for lunari [OPTION]... [MM YYYY [N]]
#
# Offers the options (anywhere before '--': lunari reads options among and
# after the operands too), the format names after -f/--format, the shadow rules after
# --shadow-rule, the zone
# names of the tz database after -z/--zone (the files under $TZDIR, as
# lunari reads it, or /usr/share/zoneinfo, plus 'local'), the months 1 to 12
# for MM and the counts 0 to 9 for N.
# Works with or without the bash-completion package, whether or not '=' is
# in COMP_WORDBREAKS.

_lunari_formats="classic iso json ics svg"
_lunari_rules="danjon chauvenet"
_lunari_calendars="chinese hijri hijri-civil hebrew"
_lunari_options="-p --precise --classic --tt -z --zone= -f --format= -e --eclipses -E --eclipses-only --shadow-rule= --now --at= --picture --picture=ascii --picture=svg --rise-set --sun --dark --seasons --solar-terms --crescent --criterion= --place --place= --visible --apsides --nodes --declination --supermoons --supermoons= --moon-names --calendar= --on= --feasts -h --help --version"

# Sets _lunari_zones to 'local' and the zone names of the tz database, one
# a line, sorted; read once per shell and directory. Leaves out the posix/
# and right/ copies and the database's files that are not zones.
_lunari_load_zones() {
    local dir=${TZDIR:-/usr/share/zoneinfo}
    [[ $dir == "${_lunari_zones_dir-}" ]] && return
    _lunari_zones_dir=$dir
    _lunari_zones=local
    [[ -d $dir ]] || return
    _lunari_zones+=$'\n'$(cd -- "$dir" 2> /dev/null &&
        find -L . \( -name posix -o -name right \) -prune -o -type f -print 2> /dev/null |
        sed -e 's|^\./||' \
            -e '/\.tab$/d' -e '/\.zi$/d' -e '/\.list$/d' \
            -e '/^leapseconds$/d' -e '/^posixrules$/d' -e '/^localtime$/d' \
            -e '/^SECURITY$/d' -e '/^README$/d' -e '/^Makefile$/d' |
        LC_ALL=C sort)
}

# Sets COMPREPLY to the words of the list (one a line on stdin) that begin
# with $2, each with the prefix $1 put in front.
_lunari_reply_from() {
    local prefix=$1 cur=$2 word
    COMPREPLY=()
    while IFS= read -r word; do
        [[ -n $word && $word == "$cur"* ]] && COMPREPLY+=("$prefix$word")
    done
}

_lunari() {
    local cword=$COMP_CWORD
    local cur=${COMP_WORDS[cword]-}
    COMPREPLY=()

    # Where the current word stands: the value of an option, another option,
    # or which operand (0 MM, 1 YYYY, 2 N). bash splits "--zone=Eu" into
    # "--zone" "=" "Eu" when '=' is in COMP_WORDBREAKS (the default).
    local i word operand=0 options_done=0 value_of=
    for ((i = 1; i < cword; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -n $value_of ]]; then
            [[ $word == "=" ]] || value_of=
            continue
        fi
        if ((options_done)) || [[ $word != -* || $word == - || $word == -[0-9]* ]]; then
            operand=$((operand + 1))
            continue
        fi
        case $word in
        --) options_done=1 ;;
        --format | --zone | --shadow-rule | -[fz] | -[!-]*[fz]) value_of=$word ;;
        esac
    done
    if [[ -n $value_of && $cur == "=" ]]; then
        cur=  # right after "--zone=": the value is still empty
    fi

    if [[ -n $value_of ]]; then
        case $value_of in
        --format | -*f) _lunari_reply_from "" "$cur" <<< "${_lunari_formats// /$'\n'}" ;;
        --shadow-rule) _lunari_reply_from "" "$cur" <<< "${_lunari_rules// /$'\n'}" ;;
        *)
            _lunari_load_zones
            _lunari_reply_from "" "$cur" <<< "$_lunari_zones"
            ;;
        esac
        return 0
    fi

    if ((!options_done)); then
        case $cur in
        --format=*)
            _lunari_reply_from "--format=" "${cur#--format=}" <<< "${_lunari_formats// /$'\n'}"
            return 0
            ;;
        --shadow-rule=*)
            _lunari_reply_from "--shadow-rule=" "${cur#--shadow-rule=}" <<< "${_lunari_rules// /$'\n'}"
            return 0
            ;;
        --calendar=*)
            _lunari_reply_from "--calendar=" "${cur#--calendar=}" <<< "${_lunari_calendars// /$'\n'}"
            return 0
            ;;
        --zone=*)
            _lunari_load_zones
            _lunari_reply_from "--zone=" "${cur#--zone=}" <<< "$_lunari_zones"
            return 0
            ;;
        -[0-9]*) ;;  # a negative number: an operand, not an option
        -f?*)
            _lunari_reply_from "-f" "${cur#-f}" <<< "${_lunari_formats// /$'\n'}"
            return 0
            ;;
        -z?*)
            _lunari_load_zones
            _lunari_reply_from "-z" "${cur#-z}" <<< "$_lunari_zones"
            return 0
            ;;
        -*)
            _lunari_reply_from "" "$cur" <<< "${_lunari_options// /$'\n'}"
            # --zone=, --format= and --shadow-rule= want their value right after the '='.
            if [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]]; then
                compopt -o nospace 2> /dev/null
            fi
            return 0
            ;;
        esac
    fi

    case $operand in
    0) _lunari_reply_from "" "$cur" < <(printf '%s\n' {1..12}) ;; # MM
    2) _lunari_reply_from "" "$cur" < <(printf '%s\n' {0..9}) ;;  # N
    esac                                                          # YYYY: any year
    return 0
}

complete -F _lunari lunari
