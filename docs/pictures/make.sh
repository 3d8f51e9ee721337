#!/usr/bin/env bash
# Makes the README's pictures: a generated genealogy (陈氏, 40 members over
# five generations) printed as the Su book, the Ou book, the A3 Su sheet and
# the pagoda chart (the first page of each, rendered by pdftoppm), and the
# main window with that genealogy open. Run it again after a change of
# looks; the pictures are never edited by hand.
#
#   docs/pictures/make.sh [OUT_DIR]    (default: docs/pictures of the checkout)
#
# It uses the driver of the build folder (build, or $BUILD_DIR; $DRIVER names
# another) and needs pdftoppm (poppler-utils).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$(mkdir -p "${1:-$here}" && cd "${1:-$here}" && pwd)
driver=${DRIVER:-$root/${BUILD_DIR:-build}/tests/driver/clanbook-driver}
if [ ! -x "$driver" ]; then
  echo "make.sh: no driver at $driver (build it: cmake --build build --target clanbook-driver)" >&2
  exit 2
fi
command -v pdftoppm >/dev/null || { echo "make.sh: pdftoppm is missing (poppler-utils)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
run() { "$driver" --dir "$work/clanbook" "$@" >>"$work/driver.log" 2>&1 || {
  echo "make.sh: clanbook-driver $* failed:" >&2; cat "$work/driver.log" >&2; exit 1; }; }

# What an earlier run left is no proof of this one.
rm -f "$out"/{su-book,ou-book,a3-sheet,pagoda-chart,main-window}.png
run init
run generate 陈氏 40
run su-book 陈氏 "$work/su-book.pdf"
run ou-book 陈氏 "$work/ou-book.pdf"
run a3su-book 陈氏 "$work/a3-sheet.pdf"
run chart-pdf 陈氏 陈文武 "$work/pagoda-chart.pdf"
run window-picture 陈氏 "$out/main-window.png" --select 陈文孝 --size 1000x640

# The first page of each book, about 450 pixels high for an A4 page.
for book in su-book ou-book pagoda-chart; do
  pdftoppm -png -r 48 -singlefile -f 1 -l 1 "$work/$book.pdf" "$out/$book"
done
pdftoppm -png -r 40 -singlefile -f 1 -l 1 "$work/a3-sheet.pdf" "$out/a3-sheet"
ls "$out"/{su-book,ou-book,a3-sheet,pagoda-chart,main-window}.png
