#!/usr/bin/env bash
# Draws the loading window's animation with ImageMagick into the folder given:
#   loading.gif  96 x 96, six full frames of a butterfly beating its wings on a
#                dark red badge, 120 ms a frame, looping for ever
# Run by the build; every frame is made from the drawing commands below.
set -euo pipefail
out=${1:?usage: make-loading-artwork.sh OUTPUT_FOLDER}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# How wide the wings open in each frame, as a share of fully open: they
# close and open again once per round.
spans=(100 78 52 28 52 78)

# One frame, drawn at 192 x 192 and scaled down so the edges come out smooth.
# The wings are the icon's butterfly, squeezed towards the body by the span.
draw_frame() {
  local span=$1 file=$2
  local wings
  wings=$(awk -v s="$span" 'BEGIN {
    f = s / 100
    # centre x, centre y, radius x, radius y of the four wings (body at x = 96)
    split("60 66 51 42  132 66 51 42  66 135 36 33  126 135 36 33", w, " ")
    for (i = 1; i <= 16; i += 4) {
      cx = 96 + (w[i] - 96) * f; rx = w[i + 2] * f
      if (rx < 3) rx = 3
      printf "ellipse %d,%d %d,%d 0,360\n", cx, w[i + 1], rx, w[i + 3]
    }
  }')
  mapfile -t wing <<<"$wings"
  convert -size 192x192 xc:'#f0f0f0' \
    -fill '#5a0000' -stroke '#2a0000' -strokewidth 4 -draw 'roundrectangle 6,6 186,186 28,28' \
    -stroke '#ffd54f' -strokewidth 4 -fill none \
    -draw 'path "M 93,45 Q 80,22 64,14"' -draw 'path "M 99,45 Q 112,22 128,14"' \
    -fill '#d81b1b' -stroke '#ffd54f' -strokewidth 5 -draw "${wing[0]}" -draw "${wing[1]}" \
    -fill '#ff9800' -draw "${wing[2]}" -draw "${wing[3]}" \
    -fill '#1a1a1a' -stroke '#ffd54f' -strokewidth 3 -draw 'roundrectangle 87,42 105,168 9,9' \
    -resize 96x96 "$file"
}

frames=()
for i in "${!spans[@]}"; do
  draw_frame "${spans[$i]}" "$work/frame$i.png"
  frames+=("$work/frame$i.png")
done

# Full frames (no layer optimisation), so every frame stands on its own.
convert -delay 12 -loop 0 "${frames[@]}" +dither -colors 64 "$out/loading.gif"
