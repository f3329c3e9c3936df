#!/usr/bin/env bash
# Draws the map picker's picture, src/app/resources/map/iberia.png: the Iberian Peninsula from
# the GSHHG coastlines through GMT, 400 x 286 pixels whose axes are linear in longitude
# (-11.2 at the left edge to 6.0 at the right) and latitude (44.5 at the top to 35.5 at the
# bottom), with land, sea, the coast and the national borders told apart.
# Usage: scripts/make-map.sh [output.png]   (installs GMT and its data with apt-get if missing)
set -euo pipefail
cd "$(dirname "$0")/.."
output="${1:-src/app/resources/map/iberia.png}"

if ! command -v gmt >/dev/null || ! command -v gs >/dev/null \
  || ! dpkg -s gmt-gshhg-high >/dev/null 2>&1; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends \
    gmt gmt-gshhg-high ghostscript
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A plain linear projection (-JX) of the region in degrees, 4 x 2.86 inches on a page of the
# same size and rendered at 100 dpi, gives exactly 400 x 286 pixels with no margin.
region="-11.2/6/35.5/44.5"
land="233/222/186"
sea="176/206/230"
coast="0.6p,70/70/70"
border="0.8p,170/40/40,-"
# Intermediate resolution; shores of islands under 20 km2 and lakes (level 2) are left out.
(
  cd "$work"
  gmt pscoast -R"$region" -JX4i/2.86i -Di -A20/1/1 -G"$land" -S"$sea" -W1/"$coast" \
    -N1/"$border" -Xa0 -Ya0 --PS_MEDIA=4ix2.86i --PS_PAGE_ORIENTATION=portrait >map.ps
  gmt psconvert map.ps -Tg -E100 -Qg4 -Qt4 -Fmap
)
mkdir -p "$(dirname "$output")"
cp "$work/map.png" "$output"
echo "wrote $output"
