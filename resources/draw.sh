#!/bin/bash
# hand hot spot: 9,1
#
# Draws every picture in this folder with ImageMagick 6 and DejaVu fonts.
# Run from anywhere: bash resources/draw.sh
set -euo pipefail

OUT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

font() { fc-match -f '%{file}' "$1"; }
SANS="$(font 'DejaVu Sans')"
SANS_B="$(font 'DejaVu Sans:bold')"
SERIF_B="$(font 'DejaVu Serif:bold')"

# Palette shared by every picture so the pieces blend together.
PAGE='rgb(89,73,110)'         # panel interior; the window paints pages this colour
BAND_TOP='rgb(56,42,76)'
BAND_BOT='rgb(74,58,96)'
SURF_TOP='rgb(100,83,123)'
SURF_BOT='rgb(78,63,98)'
FOOT='rgb(60,46,81)'
GOLD='rgb(255,199,6)'
GOLD_HI='rgb(255,226,120)'
LAV='rgb(214,200,236)'
FRAME='rgb(206,192,230)'
SHADE='rgb(66,52,86)'
JPEG=(-strip -sampling-factor 4:4:4 -quality 92)

# Eight-pointed star polygon: star CX CY OUTER INNER
star() {
    awk -v cx="$1" -v cy="$2" -v ro="$3" -v ri="$4" 'BEGIN {
        pi = atan2(0, -1); s = ""
        for (i = 0; i < 16; i++) {
            r = (i % 2) ? ri : ro; a = -pi / 2 + i * pi / 8
            s = s sprintf("%.2f,%.2f ", cx + r * cos(a), cy + r * sin(a))
        }
        print "polygon " s
    }'
}

# ---------------------------------------------------------------- background
W=624; H=438
convert -size ${W}x${H} gradient:"$SURF_TOP"-"$SURF_BOT" \
    \( -size ${W}x50 gradient:"$BAND_TOP"-"$BAND_BOT" \) -geometry +0+0 -composite \
    "$TMP/bg.png"

# Gold rule under the title fades out before the icon buttons at the right.
convert -size 480x1 xc:"$GOLD" \
    \( -size 1x480 gradient:white-black -rotate -90 -level 0%,70% \) \
    -alpha off -compose copy_opacity -composite "$TMP/rule.png"

convert "$TMP/bg.png" \
    "$TMP/rule.png" -geometry +0+47 -composite \
    -fill "$GOLD" -stroke 'rgb(120,80,0)' -strokewidth 0.6 -draw "$(star 25 24 15 5.5)" \
    -stroke none -fill "$BAND_TOP" -draw 'circle 25,24 25,20.5' \
    -fill 'rgb(25,15,40)' -font "$SERIF_B" -pointsize 30 -annotate +51+36 'Quorvane' \
    -fill "$GOLD" -annotate +49+34 'Quorvane' \
    -fill "$LAV" -font "$SANS" -pointsize 12 -annotate +216+33 'Numerology Reports' \
    "$TMP/bg.png"

# Panel: flat page colour inside a thin light frame with a soft inner shade.
convert "$TMP/bg.png" \
    -fill "$PAGE" -stroke none -draw 'rectangle 9,51 617,404' \
    -fill none -stroke "$SHADE" -strokewidth 1 -draw 'rectangle 9.5,51.5 616.5,403.5' \
    -fill none -stroke "$FRAME" -strokewidth 1 -draw 'rectangle 8.5,50.5 617.5,404.5' \
    "$TMP/bg.png"

# Footer strip; the address is right-aligned inside the clickable box 440..609 x 413..430.
convert "$TMP/bg.png" \
    -fill "$FOOT" -stroke none -draw 'rectangle 0,408 623,437' \
    -fill 'rgb(150,120,40)' -draw 'rectangle 0,408 623,408' \
    \( -size 170x18 xc:none -font "$SANS" -pointsize 12 -fill "$LAV" \
       -gravity east -annotate +1+0 'www.quorvane.example' \) \
    -gravity northwest -geometry +440+413 -composite +gravity \
    -fill "$GOLD" -draw "$(star 17 423 6 2.2)" \
    -fill "$LAV" -font "$SANS" -pointsize 11 -annotate +28+427 'Names · Dates · Numbers' \
    -depth 8 "$OUT/background.png"

# ---------------------------------------------------------------- icon
# Drawn at 32 pixels for the window and larger for the desktop's menus, each
# size from the same figures scaled.
icon() {
    local size=$1 file=$2
    px() { awk -v v="$1" -v n="$size" 'BEGIN { printf "%g", v * n / 32 }'; }
    convert -size "${size}x$size" gradient:'rgb(124,100,158)'-'rgb(62,46,86)' \
        \( -size "${size}x$size" xc:black -fill white \
           -draw "roundrectangle 0,0 $((size - 1)),$((size - 1)) $(px 6),$(px 6)" \) \
        -alpha off -compose copy_opacity -composite -compose over \
        -fill 'rgb(150,126,190)' -stroke none \
        -draw "$(star "$(px 16)" "$(px 16)" "$(px 15)" "$(px 6.5)")" \
        -font "$SERIF_B" -pointsize "$(px 22)" -gravity center \
        -fill 'rgb(30,18,46)' -annotate "+$(px 1)+$(px 2)" '9' \
        -fill "$GOLD" -annotate "+0+$(px 1)" '9' \
        -depth 8 "PNG32:$file"
}
icon 32 "$OUT/icon.png"
icon 48 "$OUT/icon-48.png"
icon 128 "$OUT/icon-128.png"

# ---------------------------------------------------------------- hand cursor
# Pixel art keeps the outline crisp at cursor size. X black, o white, . clear.
{
cat <<'EOF'
/* XPM */
static char *hand[] = {
"32 32 3 1",
". c None",
"X c #000000",
"o c #FFFFFF",
EOF
rows=(
"................................"
"........XXX....................."
".......XoooX...................."
".......XoooX...................."
".......XoooX...................."
".......XoooX...................."
".......XoooX...................."
".......XoooXXXX................."
".......XoooXoooXXXX............."
".......XoooXoooXoooX............"
".......XoooXoooXoooXXX.........."
".......XoooXoooXoooXooX........."
"...XX..XoooXoooXoooXooX........."
"..XooX.XoooXoooXoooXooX........."
"..XoooXXoooXoooXoooXooX........."
"..XooooXooooooooooooooX........."
"..XoooooooooooooooooooX........."
"...XooooooooooooooooooX........."
"....XoooooooooooooooooX........."
".....XoooooooooooooooX.........."
"......XoooooooooooooX..........."
".......XooooooooooooX..........."
".......XooooooooooooX..........."
".......XXXXXXXXXXXXXX..........."
".......XooooooooooooX..........."
".......XXXXXXXXXXXXXX..........."
"................................"
"................................"
"................................"
"................................"
"................................"
"................................"
)
n=${#rows[@]}
for ((i = 0; i < n; i++)); do
    sep=','; ((i == n - 1)) && sep='};'
    printf '"%s"%s\n' "${rows[i]}" "$sep"
done
} >"$TMP/hand.xpm"
convert "$TMP/hand.xpm" "PNG32:$OUT/hand.png"

# ---------------------------------------------------------------- round icon buttons
# Glyphs take their colour as $1 so normal and hover share one drawing.
power_glyph() {
    printf '%s\n' -fill none -stroke "$1" -strokewidth 2.6 \
        -draw 'stroke-linecap round arc 15,12.5 29,26.5 -55,235' \
        -draw 'stroke-linecap round line 22,9.5 22,18'
}
help_glyph() {
    printf '%s\n' -stroke none -fill "$1" -font "$SANS_B" -pointsize 21 \
        -gravity center -annotate +0+1 '?'
}

# roundbtn NAME X GLYPH: writes NAME.jpg and NAME-hyper.jpg.
# The backdrop is cut from the drawn title band so the seams vanish.
roundbtn() {
    local name=$1 x=$2 glyph=$3 g
    convert "$OUT/background.png" -crop 44x39+"$x"+7 +repage "$TMP/$name-bg.png"
    mapfile -t g < <("$glyph" "$GOLD")
    convert "$TMP/$name-bg.png" \
        -fill 'rgb(44,32,62)' -stroke "$GOLD" -strokewidth 1.6 -draw 'circle 22,19.5 22,4.5' \
        "${g[@]}" "${JPEG[@]}" "$OUT/$name.jpg"
    # Hover: a gold halo round a lighter disc, glyph turned white.
    mapfile -t g < <("$glyph" white)
    convert "$TMP/$name-bg.png" \
        \( -size 44x39 xc:none -fill "$GOLD" -draw 'circle 22,19.5 22,2.5' -blur 0x2.2 \) \
        -composite \
        -fill 'rgb(112,90,146)' -stroke "$GOLD_HI" -strokewidth 1.8 -draw 'circle 22,19.5 22,4.5' \
        "${g[@]}" "${JPEG[@]}" "$OUT/$name-hyper.jpg"
}
roundbtn exit 512 power_glyph
roundbtn help 566 help_glyph

# ---------------------------------------------------------------- captioned buttons
# capbtn NAME CAPTION: 84x26 rounded buttons on the page colour.
capbtn() {
    local name=$1 text=$2
    # Normal: purple pill, gold edge, gold caption.
    convert -size 84x26 xc:"$PAGE" \
        \( -size 80x22 gradient:'rgb(126,104,160)'-'rgb(76,60,98)' \
           \( -size 80x22 xc:black -fill white -draw 'roundrectangle 0,0 79,21 8,8' \) \
           -alpha off -compose copy_opacity -composite \) \
        -compose over -geometry +2+2 -composite \
        -fill none -stroke "$GOLD" -strokewidth 1 -draw 'roundrectangle 2.5,2.5 81.5,23.5 8,8' \
        -stroke none -fill 'rgb(30,20,45)' -font "$SANS_B" -pointsize 12 \
        -gravity center -annotate +1+1 "$text" \
        -fill "$GOLD" -annotate +0+0 "$text" \
        "${JPEG[@]}" "$OUT/$name.jpg"
    # Hover: gold glow outside, lighter fill, white caption.
    convert -size 84x26 xc:"$PAGE" \
        \( -size 84x26 xc:none -fill "$GOLD" -draw 'roundrectangle 1,1 82,24 9,9' -blur 0x1.6 \) \
        -compose over -composite \
        \( -size 80x22 gradient:'rgb(170,146,206)'-'rgb(110,88,142)' \
           \( -size 80x22 xc:black -fill white -draw 'roundrectangle 0,0 79,21 8,8' \) \
           -alpha off -compose copy_opacity -composite \) \
        -compose over -geometry +2+2 -composite \
        -fill none -stroke "$GOLD_HI" -strokewidth 1 -draw 'roundrectangle 2.5,2.5 81.5,23.5 8,8' \
        -stroke none -fill 'rgb(40,28,60)' -font "$SANS_B" -pointsize 12 \
        -gravity center -annotate +1+1 "$text" \
        -fill white -annotate +0+0 "$text" \
        "${JPEG[@]}" "$OUT/$name-hyper.jpg"
}
capbtn print Print
capbtn proceed Proceed
capbtn save Save
