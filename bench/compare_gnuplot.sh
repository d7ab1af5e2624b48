#!/bin/sh
# Times `chartengine render` of a 100,000-point scatterplot (markers and a regression line) against
# gnuplot drawing the same points from CSV with pngcairo, in alternating runs, and prints the ratio
# of the means. Needs a built tree (build/ by default) and gnuplot (Debian gnuplot-nox). Not part
# of the tests or of scripts/setup.
#   usage: bench/compare_gnuplot.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-5}
bench="$build/bench/bench_scatter_chart_bench"
engine="$build/app/chartengine"
command -v gnuplot >/dev/null || { echo "gnuplot is not installed (apt-get install gnuplot-nox)" >&2; exit 1; }
[ -x "$bench" ] && [ -x "$engine" ] || { echo "build $build first (scripts/test)" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
SCATTER_BENCH_DATA="$dir" "$bench" --benchmark_min_time=0.01 >/dev/null 2>&1
mkdir -p "$dir/settings" "$dir/work"
cat > "$dir/plot.gp" <<GP
set terminal pngcairo size 1000,600
set output '$dir/gnuplot.png'
set datafile separator ','
set fit quiet
set fit logfile '/dev/null'
f(x) = a * x + b
fit f(x) '$dir/scatter.csv' using 1:2 via a, b
plot '$dir/scatter.csv' using 1:2 with points pointtype 4 pointsize 0.3 title 'y', f(x) title 'fit'
GP
now() { date +%s.%N; }
engine_total=0
gnuplot_total=0
i=0
while [ "$i" -lt "$runs" ]; do
    t0=$(now)
    "$engine" --workdir "$dir/work" --settings "$dir/settings" render "$dir/scatter.hdf" 1 -o "$dir/engine.png" >/dev/null 2>&1
    t1=$(now)
    gnuplot "$dir/plot.gp" >/dev/null 2>&1
    t2=$(now)
    engine_total=$(echo "$engine_total + $t1 - $t0" | bc -l)
    gnuplot_total=$(echo "$gnuplot_total + $t2 - $t1" | bc -l)
    i=$((i + 1))
done
echo "chartengine render: $(echo "scale=3; $engine_total / $runs" | bc -l) s a chart"
echo "gnuplot pngcairo:   $(echo "scale=3; $gnuplot_total / $runs" | bc -l) s a chart"
echo "ratio: $(echo "scale=3; $engine_total / $gnuplot_total" | bc -l)"
