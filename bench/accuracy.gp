# Plot of the listing's error against the year, from lunari_accuracy's
# points file: gnuplot -c accuracy.gp POINTS_FILE OUTPUT_PNG
set terminal pngcairo size 1000,700 font "sans,10"
points = ARG1
set output ARG2
set multiplot layout 2,1 title "lunari: series instant minus true phase (Swiss Ephemeris)"
set grid
set xrange [-1050:4050]
set key top left
set ylabel "minutes, against TT"
plot points using 1:3 with points pt 7 ps 0.3 lc rgb "#1f77b4" title "error against dynamical time (TT)"
set ylabel "hours, against UT"
set xlabel "year"
plot points using 1:($4/60) with points pt 7 ps 0.3 lc rgb "#d62728" title "error of the printed UT time (includes Delta T)"
unset multiplot
