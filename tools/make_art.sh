#!/bin/bash
# Renders every picture and animation of the game from assets/art and tools/art into assets/.
# The outputs are committed, so building the game never runs this. Running it twice gives
# byte-identical files: nothing here depends on the clock or on a random seed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
art=$root/assets/art
design=$root/assets/design
runtime=$root/assets/runtime
gen=$root/tools/art

# The lettering uses these fonts; another font would shift every title by a few pixels.
fonts=("Lobster Two" "Leckerli One" "URW Bookman" "C059" "DejaVu Sans")
packages=(librsvg2-bin imagemagick gifsicle python3 fontconfig fonts-lobster fonts-leckerli-one
          fonts-urw-base35 fonts-dejavu-core)

missing() {
    local tool
    for tool in rsvg-convert convert-im6.q16 gifsicle python3 fc-list; do
        command -v "$tool" >/dev/null || return 0
    done
    for font in "${fonts[@]}"; do
        fc-list : family | grep -qx "$font" || return 0
    done
    return 1
}
if missing; then
    if [ "$(id -u)" = 0 ]; then
        apt-get install -y --no-install-recommends "${packages[@]}" >/dev/null
    else
        echo "make_art.sh needs: ${packages[*]}" >&2
        exit 1
    fi
fi

# Debian's own ImageMagick by its full name, whatever else is called "convert" on the path.
im=convert-im6.q16
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SOURCE_DATE_EPOCH=0 PYTHONDONTWRITEBYTECODE=1

# PNG without time stamps or comments.
png_out() { # src.png dest.png [extra convert options before the output]
    local src=$1 dest=$2
    shift 2
    "$im" "$src" "$@" -strip +set date:create +set date:modify \
        -define png:exclude-chunks=date,time "$dest"
}

render() { # svg png: at the size the SVG itself gives
    rsvg-convert "$1" -o "$2"
}

mkdir -p "$design" "$runtime"

# ---- compiled-in design pictures
design_names=(lips phone present wine car bag heart goofy cool bulb_off bulb_on black_cat clover
              setup_title setup_deco1 setup_deco2 setup_deco3 setup_deco4 setup_deco5 setup_deco6
              cat_fluffy hundred police gameover about hand)
for name in "${design_names[@]}"; do
    render "$art/$name.svg" "$tmp/$name.png"
done
for name in "${design_names[@]}"; do
    case $name in
    police) png_out "$tmp/$name.png" "PNG8:$design/$name.png" -alpha off -dither None -colors 256 ;;
    heart | hundred | gameover | about | setup_title)
        png_out "$tmp/$name.png" "PNG24:$design/$name.png" -background white -alpha remove ;;
    *) png_out "$tmp/$name.png" "PNG32:$design/$name.png" ;;
    esac
done
# The disabled "Take Her Out" button: the same bottle and glasses, faded to grey.
png_out "$tmp/wine.png" "PNG32:$design/wine_grey.png" -colorspace Gray -colorspace sRGB \
    -channel RGB +level 38%,92% +channel

{
    echo '<!DOCTYPE RCC><RCC version="1.0">'
    echo '<!-- The pictures compiled into the game; written by tools/make_art.sh -->'
    echo '<qresource prefix="/design">'
    for name in "${design_names[@]}" wine_grey; do
        echo "    <file alias=\"$name.png\">$name.png</file>"
    done | sort
    echo '</qresource>'
    echo '</RCC>'
} >"$design/design.qrc"

# ---- her faces: 24-bit BMP, as the face box reads them
python3 "$gen/girls.py" "$tmp/girls"
for i in $(seq 1 11); do
    render "$tmp/girls/girl$i.svg" "$tmp/girls/girl$i.png"
    "$im" "$tmp/girls/girl$i.png" -background white -alpha remove -alpha off -type TrueColor \
        "BMP3:$runtime/girl$i.bmp"
done

# ---- animations: looping GIFs on one shared palette
python3 "$gen/anims.py" "$tmp/anims"
# A GIF pixel is either drawn or transparent. The win screen's animations stand in its frame, on
# Qt's window grey a shade darker, so their soft edges are blended into that grey and everything
# fainter than a tenth is left out.
window_grey='#ececec'
on_window() { # frame.png: made transparent round the drawing, in place
    "$im" "$1" \( +clone -alpha extract -threshold 10% \) \
        \( -clone 0 -background "$window_grey" -alpha remove \) -delete 0 +swap \
        -compose CopyOpacity -composite "$1"
}
animate() { # name delay(1/100 s) [window: transparent round the drawing]
    local name=$1 delay=$2 where=${3:-} frames=()
    for svg in "$tmp/anims/$name"/f*.svg; do
        render "$svg" "${svg%.svg}.png"
        [ "$where" = window ] && on_window "${svg%.svg}.png"
        frames+=("${svg%.svg}.png")
    done
    if [ "$where" = window ]; then
        # each frame is whole, so it clears the last one before it is drawn
        "$im" -delay "$delay" -dispose Background "${frames[@]}" -dither None +remap -loop 0 \
            "$tmp/$name.gif"
    else
        "$im" -delay "$delay" "${frames[@]}" -alpha off -dither None +remap -loop 0 \
            "$tmp/$name.gif"
    fi
    gifsicle -O3 --colors 256 --no-comments --no-names --loopcount=forever \
        "$tmp/$name.gif" -o "$runtime/$name.gif"
}
animate hearts 7 window
animate couple_kiss 10 window
animate champ 8
animate champlbl 7

echo "pictures written to $design and $runtime"
