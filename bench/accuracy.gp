# SPDX-License-Identifier: MIT
# Plot of the listing's error against the year, from lunari_accuracy's
# points file: gnuplot -c accuracy.gp POINTS_FILE OUTPUT_PNG
set terminal pngcairo size 1000,1000 font "sans,10"
points = ARG1
set output ARG2
set multiplot layout 3,1 title "lunari: computed instant minus true phase (Swiss Ephemeris)"
set grid
set xrange [-1050:4050]
set key top left
set ylabel "minutes"
plot points using 1:3 with points pt 7 ps 0.3 lc rgb "#1f77b4" title "classic series against TT"
set ylabel "hours"
plot points using 1:($4/60) with points pt 7 ps 0.3 lc rgb "#d62728" title "classic listing's printed UT (includes Delta T)"
set ylabel "seconds"
set xlabel "year"
plot points using 1:5 with points pt 7 ps 0.3 lc rgb "#2ca02c" title "--precise against TT", \
     points using 1:6 with points pt 7 ps 0.3 lc rgb "#9467bd" title "--precise in UT (lunari's Delta T against the truth's)"
unset multiplot
