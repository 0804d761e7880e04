#!/usr/bin/env bash
# Draws the program's artwork with ImageMagick into the folder given:
#   parvane.ico  the window icon, 32 x 32 with 32 bits per pixel (a butterfly)
#   banner.jpg   the banner under the prize list, 911 x 79
# Run by the build; the pictures are made from the drawing commands below.
set -euo pipefail
out=${1:?usage: make-artwork.sh OUTPUT_FOLDER}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc

# Icon: drawn at 128 x 128 and scaled down, so the edges come out smooth.
convert -size 128x128 xc:none \
  -fill '#d81b1b' -stroke '#3a0000' -strokewidth 4 \
  -draw 'ellipse 40,44 34,28 0,360' -draw 'ellipse 88,44 34,28 0,360' \
  -fill '#ff9800' \
  -draw 'ellipse 44,90 24,22 0,360' -draw 'ellipse 84,90 24,22 0,360' \
  -fill '#1a1a1a' -stroke none \
  -draw 'roundrectangle 58,28 70,112 6,6' \
  -stroke '#1a1a1a' -strokewidth 4 -fill none \
  -draw 'path "M 62,30 Q 52,12 40,8"' -draw 'path "M 66,30 Q 76,12 88,8"' \
  -fill '#ffe082' -stroke none \
  -draw 'circle 36,42 36,52' -draw 'circle 92,42 92,52' \
  -resize 32x32 -define png:color-type=6 "$work/icon.png"
convert "$work/icon.png" -type TrueColorAlpha "$out/parvane.ico"

# Banner: a dark red to black band with the program's name and a row of
# small butterflies along the top of its right part; below them, on the
# black, the window draws its query status.
convert -size 79x911 gradient:'#8b0000-#000000' -rotate -90 \
  -font "$font" -fill '#ffd54f' -pointsize 40 -gravity west -annotate +24+0 'Parvane' \
  -fill '#ffffff' -pointsize 18 -annotate +210+8 'Corvent prize list' \
  -fill '#ff5252' -stroke '#ffffff' -strokewidth 1 -gravity northwest \
  -draw 'ellipse 760,18 14,10 0,360' -draw 'ellipse 788,18 14,10 0,360' \
  -draw 'ellipse 820,24 10,8 0,360' -draw 'ellipse 840,24 10,8 0,360' \
  -draw 'ellipse 866,14 8,6 0,360' -draw 'ellipse 882,14 8,6 0,360' \
  -quality 90 "$out/banner.jpg"
