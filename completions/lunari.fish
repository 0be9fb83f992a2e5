# SPDX-License-Identifier: MIT
# fish completion for lunari [OPTION]... [MM YYYY [N]]
#
# Options anywhere before '--' (lunari reads them among and after the
# operands; a word such as -5 is a number), the format names, the zone names
# of the tz database under $TZDIR or /usr/share/zoneinfo plus 'local', the
# months 1 to 12 and the counts 0 to 9.

# The operands before the cursor (after the options and their values).
function __lunari_operands
    set -l words (commandline -opc)
    set -e words[1]
    set -l operands
    set -l options_done 0
    set -l skip 0
    for word in $words
        if test $skip = 1
            set skip 0
            continue
        end
        if test $options_done = 1; or not string match -q -- '-*' $word; or string match -qr -- '^-[0-9]|^-$' $word
            set -a operands $word
            continue
        end
        switch $word
            case --
                set options_done 1
            case --format --zone -f -z '-[!-]*f' '-[!-]*z'
                set skip 1
        end
    end
    for operand in $operands
        echo $operand
    end
end

function __lunari_operand_count_is
    test (count (__lunari_operands)) -eq $argv[1]
end

# Whether "--" has ended the options.
function __lunari_options_open
    not contains -- -- (commandline -opc)
end

function __lunari_zones
    set -l dir /usr/share/zoneinfo
    set -q TZDIR; and set dir $TZDIR
    printf '%s\t%s\n' local "The system's zone"
    test -d $dir; or return
    find -L $dir \( -name posix -o -name right \) -prune -o -type f -print 2>/dev/null |
        string replace -- "$dir/" '' |
        string match -rv -- '\.(tab|zi|list)$|^(leapseconds|posixrules|localtime|SECURITY|README|Makefile)$' |
        sort | string replace -r -- '$' '\tTime zone'
end

function __lunari_formats
    printf '%s\t%s\n' classic 'The classic listing (default)' iso 'ISO 8601 lines' \
        json 'A JSON document' ics 'An iCalendar file' svg 'An SVG calendar, a disc a day'
end

complete -c lunari -f
set -l options_open __lunari_options_open
complete -c lunari -n $options_open -s p -l precise -d 'True phase instants (precise theory) in real UT'
complete -c lunari -n $options_open -l classic -d 'The classic series, converted to UT (machine formats)'
complete -c lunari -n $options_open -l tt -d 'Print terrestrial time (label TT) instead of UT'
complete -c lunari -n $options_open -s z -l zone -x -a '(__lunari_zones)' -d 'Local civil time of an IANA zone, or local'
complete -c lunari -n $options_open -s f -l format -x -a '(__lunari_formats)' -d 'Output format'
complete -c lunari -n $options_open -s e -l eclipses -d 'Mark the eclipsed new and full moons'
complete -c lunari -n $options_open -s E -l eclipses-only -d 'List only the eclipsed new and full moons'
complete -c lunari -n $options_open -l shadow-rule -x -a 'danjon chauvenet' -d "Earth's shadow for lunar eclipses"
complete -c lunari -n $options_open -l now -d 'The Moon now: phase, illuminated fraction, age, distance'
complete -c lunari -n $options_open -l at -x -d 'The Moon at an instant (2025-03-14T06:58Z, @SECONDS)'
complete -c lunari -n $options_open -l picture -d 'A picture of the disc (--picture=ascii in ASCII, --picture=svg as SVG)'
complete -c lunari -n $options_open -l rise-set -d 'Moonrise, transit and moonset for each day at the place'
complete -c lunari -n $options_open -l sun -d 'Sunrise, noon, sunset and twilights for each day at the place'
complete -c lunari -n $options_open -l dark -d 'Each night\'s dark hours at the place'
complete -c lunari -n $options_open -l seasons -d 'The equinoxes and solstices of the months'
complete -c lunari -n $options_open -l solar-terms -d 'The 24 solar terms of the months'
complete -c lunari -n $options_open -l crescent -d 'The evenings after each new moon until the crescent is seen'
complete -c lunari -n $options_open -l criterion -x -a 'odeh yallop' -d 'With --crescent, the naked-eye criterion'
complete -c lunari -n $options_open -l apsides -d 'Each perigee and apogee, with the distance'
complete -c lunari -n $options_open -l nodes -d 'Each crossing of the ecliptic'
complete -c lunari -n $options_open -l declination -d 'Each greatest northern and southern declination'
complete -c lunari -n $options_open -l calendar -x -a 'chinese hijri hijri-civil hebrew' -d 'The months of a lunar calendar'
complete -c lunari -n $options_open -l on -x -d 'The date of a day (YYYY-MM-DD) in the calendars'
complete -c lunari -n $options_open -l feasts -d 'The feasts the Moon sets in the months'
complete -c lunari -n $options_open -l moon-names -d 'Name the full moons, mark the blue and black moons'
complete -c lunari -n $options_open -l supermoons -d 'Mark supermoons and micromoons (=KM: nearer than KM)'
complete -c lunari -n $options_open -l place -d 'Where: --place=LAT,LON[,HEIGHT] (degrees north and east, metres), else LUNARI_PLACE'
complete -c lunari -n $options_open -l visible -d 'With --place and -e or -E: only the eclipses the place can see'
complete -c lunari -n $options_open -s h -l help -d 'Usage and options'
complete -c lunari -n $options_open -l version -d 'The version'
complete -c lunari -n '__lunari_operand_count_is 0' -a '(seq 1 12)' -d Month
complete -c lunari -n '__lunari_operand_count_is 2' -a '(seq 0 9)' -d 'Number of months'
