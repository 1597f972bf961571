#!/bin/bash
# Synthesises every sound of the game into assets/runtime/sounds with sox.
#
# Usage: tools/make_sounds.sh [output folder]
# The same tools give the same bytes: sox runs repeatable (-R, fixed noise seeds) and without
# dither (-D), and nothing depends on the clock.
# The bend lists of contour are meant to split into words, and sound names hold no blanks.
# shellcheck disable=SC2046,SC2206
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../assets/runtime/sounds}
mkdir -p "$out"
out=$(cd "$out" && pwd)
T=$(mktemp -d)
[ -n "${KEEP:-}" ] || trap 'rm -rf "$T"' EXIT

# Locale-free number formatting for awk and sox.
export LC_ALL=C

RATE=22050
SOX=(sox -R -D "-V${SOX_VERBOSE:-1}")
# Working files are float so that partial mixes never clip; the finished ones are 16-bit PCM.
WORK=(-e floating-point -b 32)

w() { printf '%s/%s.wav' "$T" "$1"; }

# gen NAME CHANNELS synth ... [effects ...]: a new sound from nothing. synth's waves are not
# band-limited, so they are made at four times the rate and filtered down (pluck only works at
# 44.1 kHz); synth writes at full scale, so the effects after it get 9 dB of headroom.
# Falling sweeps are linear (f1:f2): this sox's exponential sweep gives silence downwards.
EFFECTS=" bandpass bend chorus echo fade gain highpass lowpass overdrive pad phaser pitch "
EFFECTS+="remix repeat reverb silence tremolo trim "
gen() {
    local name=$1 ch=$2
    shift 2
    local args=() rate=$((RATE * 4)) headroom=1 bending=0
    for a in "$@"; do
        if [ $bending = 1 ] && [[ $a != *,* ]] && [ "$a" != -f ] && [[ ${args[-1]} != -f ]]; then
            args+=(trim 0.02) # bend leaves its first frame silent and then starts with a jump
            bending=0
        fi
        if [ $headroom = 1 ] && [[ $EFFECTS == *" $a "* ]]; then
            args+=(gain -9)
            headroom=0
        fi
        if [ "$a" = pluck ]; then
            rate=44100
        fi
        if [ "$a" = bend ]; then
            bending=1
        fi
        args+=("$a")
    done
    if [ $headroom = 1 ]; then
        args+=(gain -9)
    fi
    if [ $bending = 1 ]; then
        args+=(trim 0.02)
    fi
    "${SOX[@]}" -r "$rate" -c "$ch" -n "${WORK[@]}" -c 1 "$(w "$name")" "${args[@]}" rate "$RATE"
}

# fx IN OUT effects ...
fx() {
    local in=$1 name=$2
    shift 2
    "${SOX[@]}" "$(w "$in")" "${WORK[@]}" "$(w "$name")" "$@"
}

# scene OUT  NAME START LEVEL  NAME START LEVEL ...: lays sounds on one time line. The levels
# are relative: the mix is brought to -6 dBFS, headroom for what comes after.
scene() {
    local name=$1 i=0
    shift
    local args=() total
    total=$(awk 'BEGIN { s = 0; for (i = 3; i < ARGC; i += 3) s += ARGV[i]; print s }' "$@")
    while [ $# -gt 0 ]; do
        fx "$1" "$name.at$i" pad "$2"
        args+=(-v "$(calc "$3 / $total")" "$(w "$name.at$i")")
        i=$((i + 1))
        shift 3
    done
    if [ ${#args[@]} -eq 3 ]; then
        args+=(-v 0 "${args[2]}")
    fi
    "${SOX[@]}" -m "${args[@]}" "${WORK[@]}" "$(w "$name")" gain -n -6
}

# hz NOTE [RATIO]: a note name such as C5, F#3 or Bb4 as a frequency, times RATIO.
hz() {
    awk -v n="$1" -v r="${2:-1}" 'BEGIN {
        split("C C# D D# E F F# G G# A A# B", names, " ")
        letter = substr(n, 1, 1); rest = substr(n, 2); acc = 0
        if (substr(rest, 1, 1) == "#") { acc = 1; rest = substr(rest, 2) }
        else if (substr(rest, 1, 1) == "b") { acc = -1; rest = substr(rest, 2) }
        for (i = 1; i <= 12; i++) if (names[i] == letter) semi = i - 1
        midi = (rest + 1) * 12 + semi + acc
        printf "%.3f", r * 440 * exp(log(2) * (midi - 69) / 12)
    }'
}

calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# strike NAME FREQ RATIO:LEVEL:RING ...: a struck body (bell, glass, coin, chime bar).
# Each partial starts at once and dies away exponentially, to -60 dB after RING seconds.
strike() {
    local name=$1 f=$2 i=0
    shift 2
    local parts=()
    for p in "$@"; do
        local r=${p%%:*} rest=${p#*:}
        local lv=${rest%%:*} ring=${rest#*:}
        local len
        len=$(calc "$ring * 5 / 3")
        gen "$name.p$i" 1 synth "$len" sine "$(calc "$f * $r")" fade q 0.003 fade l 0 "$len" "$len"
        parts+=("$name.p$i" 0 "$lv")
        i=$((i + 1))
    done
    scene "$name" "${parts[@]}"
}

# tone NAME TYPE FREQ LENGTH ATTACK RELEASE [effects ...]: a held note.
tone() {
    local name=$1 type=$2 f=$3 len=$4 att=$5 rel=$6
    shift 6
    gen "$name" 1 synth "$len" "$type" "$f" fade q "$att" "$len" "$rel" "$@"
}

# chord NAME TYPE "NOTES" LENGTH ATTACK RELEASE [effects ...]: notes sounding together.
chord() {
    local name=$1 type=$2 notes=$3 len=$4 att=$5 rel=$6
    shift 6
    local voices=() n=0
    for note in $notes; do
        voices+=("$type" "$(hz "$note")")
        n=$((n + 1))
    done
    gen "$name" "$n" synth "$len" "${voices[@]}" remix - fade q "$att" "$len" "$rel" "$@"
}

# contour SECONDS RATE DEPTH-FROM DEPTH-TO "TIME:CENTS ...": bend arguments for a pitch that
# glides through the given points (straight lines between them) while a vibrato of RATE Hz
# swings DEPTH cents round it, the depth changing evenly from the first value to the second.
contour() {
    awk -v len="$1" -v rate="$2" -v d0="$3" -v d1="$4" -v pts="$5" '
    function glide(t,   i) {
        if (t <= T[1]) return C[1]
        for (i = 2; i <= n; i++)
            if (t <= T[i]) return C[i - 1] + (C[i] - C[i - 1]) * (t - T[i - 1]) / (T[i] - T[i - 1])
        return C[n]
    }
    BEGIN {
        n = split(pts, P, " ")
        for (i = 1; i <= n; i++) { split(P[i], q, ":"); T[i] = q[1]; C[i] = q[2] }
        h = (rate > 0) ? 0.5 / rate : 0.025
        t = 0; prev = 0; sign = 1; step = h / 2; out = ""
        while (t + step <= len) {
            t += step
            target = int(glide(t) + sign * (d0 + (d1 - d0) * t / len) + 0.5 * (glide(t) >= 0 ? 1 : -1))
            out = out sprintf("%s0,%d,%.4f", out == "" ? "" : " ", target - prev, step)
            prev = target; sign = (rate > 0) ? -sign : 0; step = h
        }
        print out
    }'
}

# vowel NAME SOURCE VOWEL [SCALE]: SOURCE through the formants of a vowel (a e i o u, or m for
# a hum behind closed lips), side by side as in a throat; SCALE > 1 for a smaller throat.
vowel() {
    local name=$1 src=$2 k=${4:-1} spec i=0 f bw lv
    case $3 in
        a) spec="730:90:1 1090:110:0.5 2440:170:0.22 3400:250:0.08" ;;
        e) spec="530:70:1 1840:100:0.45 2480:160:0.22 3400:250:0.08" ;;
        i) spec="300:50:1 2250:100:0.3 3000:170:0.2 3700:250:0.08" ;;
        o) spec="570:70:1 840:80:0.6 2410:170:0.15 3400:250:0.05" ;;
        u) spec="300:50:1 870:80:0.4 2240:170:0.1 3300:250:0.03" ;;
        m) spec="250:60:1 1000:200:0.08 2200:200:0.03" ;;
    esac
    local parts=()
    fx "$src" "$name.in" pad 0 0.05 # room for the formants to ring out
    for p in $spec; do
        IFS=: read -r f bw lv <<<"$p"
        fx "$name.in" "$name.f$i" bandpass "$(calc "$f * $k")" "$(calc "$bw * $k")h"
        parts+=("$name.f$i" 0 "$lv")
        i=$((i + 1))
    done
    scene "$name" "${parts[@]}"
}

# voice NAME LENGTH PITCH-FROM PITCH-TO BREATH: a throat's sound before the mouth shapes it, a
# buzz gliding between the pitches with a little flutter, and breath; BREATH of 0 to 1 says
# how much. The breath starts 30 ms before the buzz, as an "h" does.
voice() {
    local name=$1 len=$2 p1=$3 p2=$4 air=$5
    gen "$name.buzz" 1 synth "$len" sawtooth "$p1:$p2" tremolo 23 12 lowpass 3800 \
        fade q 0.015 "$len" "$(calc "$len * 0.6")"
    gen "$name.air" 1 synth "$(calc "$len + 0.03")" pinknoise highpass 400 \
        fade q 0.01 "$(calc "$len + 0.03")" "$(calc "$len * 0.7")"
    scene "$name" "$name.buzz" 0.03 "$(calc "1 - $air * 0.7")" "$name.air" 0 "$air"
}

# finish NAME FILE LENGTH [FADE-OUT]: cuts to LENGTH seconds, fades both ends against clicks,
# sets the level and writes 16-bit PCM. The level: peak at -3 dBFS, then the loud ones are
# brought down to a common RMS (over the whole sound and over its loudest 50 ms), so that no
# sound stands out from the others.
finish() {
    local name=$1 file=$out/$2.wav len=$3 fadeout=${4:-0.08}
    len=$(awk -v a="$len" -v b="$(sox --i -D "$(w "$name")")" 'BEGIN { print (a < b) ? a : b }')
    "${SOX[@]}" "$(w "$name")" "${WORK[@]}" "$(w "$name.end")" highpass 40 trim 0 "$len" \
        fade q 0.004 -0 "$fadeout" gain -n -3
    local adjust
    adjust=$("${SOX[@]}" "$(w "$name.end")" -n stats 2>&1 | awk '
        /^RMS lev dB/ { rms = $4 } /^RMS Pk dB/ { pk = $4 }
        END { g = 0; if (-16 - rms < g) g = -16 - rms; if (-10 - pk < g) g = -10 - pk
              printf "%.2f", g }')
    "${SOX[@]}" "$(w "$name.end")" -e signed-integer -b 16 -c 1 -r "$RATE" "$file" gain "$adjust"
}

# ---------------------------------------------------------------------------------------------
# The restaurant: two glasses clink, then a warm chord.
glass_clink() { # NAME FREQ-1 FREQ-2
    strike "$1.a" "$2" 1:1:1.4 1.36:0.55:1.0 1.87:0.4:0.7 2.42:0.25:0.5
    strike "$1.b" "$3" 1:0.9:1.2 1.41:0.5:0.9 1.93:0.35:0.6
    gen "$1.tick" 1 synth 0.01 whitenoise highpass 3000 lowpass 7000 fade q 0.001 0.01 0.008
    scene "$1" "$1.a" 0 0.5 "$1.b" 0.004 0.45 "$1.tick" 0 0.15
}
make_dinner() {
    glass_clink clink 3150 3420
    glass_clink clink2 3150 3420
    chord warm triangle "F3 A3 C4 E4 G4" 1.6 0.35 1.1 lowpass 2400 \
        chorus 0.7 0.9 55 0.4 0.25 2 -t pad 0 0.4 reverb 60 50 80
    scene dinner clink 0 0.8 clink2 0.2 0.45 warm 0.3 0.7
    finish dinner dinner 1.8 0.3
}

# ---------------------------------------------------------------------------------------------
# Seven film stings.
brass() { # NAME NOTE LENGTH
    tone "$1" sawtooth "$(hz "$2")" "$3" 0.03 0.08 lowpass 1800 lowpass 2600 \
        chorus 0.6 0.9 40 0.4 0.3 1.5 -s
}
timpani() { # NAME NOTE RING
    local f
    f=$(hz "$2")
    gen "$1.body" 1 synth "$3" sine "$f:$(calc "$f * 0.93")" fade q 0.004 fade l 0 "$3" "$3"
    gen "$1.skin" 1 synth 0.12 brownnoise lowpass 900 fade q 0.002 0.12 0.1
    scene "$1" "$1.body" 0 0.8 "$1.skin" 0 0.5
}
make_movie1() { # a fanfare: ta-ta-ta-taaa
    brass f1 C5 0.14
    brass f2 C5 0.14
    brass f3 C5 0.14
    chord f4 sawtooth "C4 G4 C5 E5 G5" 1.05 0.04 0.5 lowpass 2000 chorus 0.6 0.9 40 0.4 0.3 1.5 -s
    timpani t1 C3 1.8
    scene movie1 f1 0 0.6 f2 0.16 0.6 f3 0.32 0.6 f4 0.5 0.9 t1 0.5 0.7
    fx movie1 movie1.r pad 0 0.4 reverb 45 50 70
    finish movie1.r movie1 1.85 0.3
}
make_movie2() { # spooky: a wavering theremin over a trembling organ
    gen theremin 1 synth 1.9 sine 620 bend -f 60 \
        $(contour 1.85 6 35 50 "0:0 0.45:700 1.0:200 1.6:600 1.85:500") \
        overdrive 3 fade q 0.25 -0 0.5
    chord organ triangle "D3 F3 Ab3 B3" 1.9 0.4 0.6 tremolo 4.5 45 lowpass 1500
    gen wind 1 synth 1.9 pinknoise lowpass 700 highpass 200 fade q 0.6 1.9 0.8
    scene movie2 theremin 0 0.55 organ 0 0.5 wind 0 0.12
    fx movie2 movie2.r pad 0 0.4 reverb 85 40 100
    finish movie2.r movie2 1.8 0.4
}
make_movie3() { # romance: strings swell, a violin rises over them
    chord s1 sawtooth "F3 C4 A4 E5" 1.0 0.35 0.3 lowpass 1700 chorus 0.6 0.9 45 0.5 0.3 2 -s
    chord s2 sawtooth "D3 A3 F4 C5" 1.0 0.3 0.5 lowpass 1700 chorus 0.6 0.9 45 0.5 0.3 2 -s
    gen violin 1 synth 1.8 sawtooth "$(hz C5)" bend -f 60 \
        $(contour 1.75 5.5 0 28 "0:0 0.5:0 0.7:900 1.75:900") lowpass 2800 fade q 0.25 -0 0.5
    scene movie3 s1 0 0.5 s2 0.9 0.5 violin 0 0.35
    fx movie3 movie3.r pad 0 0.4 reverb 75 50 100
    finish movie3.r movie3 1.8 0.4
}
make_movie4() { # action: boom, boom, BRAAAM
    for i in 1 2 3; do
        gen boom$i 1 synth 0.9 sine 110:38 fade q 0.003 fade l 0 0.9 0.9
        gen crack$i 1 synth 0.18 whitenoise lowpass 3000 fade q 0.001 0.18 0.17
    done
    chord braam sawtooth "C2 G2 C3 Eb3" 1.0 0.01 0.6 overdrive 10 gain -6 lowpass 1200
    scene hits1 boom1 0 1 crack1 0 0.35
    scene hits2 boom2 0 1 crack2 0 0.35
    scene hits3 boom3 0 1 crack3 0 0.4 braam 0 0.5
    scene movie4 hits1 0 0.7 hits2 0.3 0.8 hits3 0.68 1
    fx movie4 movie4.r pad 0 0.3 reverb 40 60 80
    finish movie4.r movie4 1.85 0.3
}
make_movie5() { # comedy: a spring goes boi-oi-oing, a slide whistle answers
    gen boing 1 synth 0.85 triangle 190 bend -f 80 \
        $(contour 0.8 13 320 40 "0:0 0.5:500 0.8:500") lowpass 3000 \
        fade q 0.012 -0 0.6
    gen slide 1 synth 0.75 sine 700 bend -f 60 $(contour 0.7 0 0 0 "0:0 0.35:1500 0.7:300") \
        fade q 0.05 -0 0.15
    scene movie5 boing 0 0.8 slide 0.85 0.45
    fx movie5 movie5.r pad 0 0.2 reverb 20 50 40
    finish movie5.r movie5 1.75 0.15
}
make_movie6() { # science fiction: a rising sweep through a phaser, then bleeps
    gen sweep 1 synth 1.4 square 110/1400 lowpass 2500 phaser 0.8 0.74 3 0.4 0.5 -t \
        fade q 0.2 1.4 0.4
    gen drone 1 synth 1.8 sine 55 tremolo 0.7 60 fade q 0.3 1.8 0.6
    local parts=() t=0.9 i=0
    for n in E6 B6 G6 E7 B6; do
        tone bleep$i sine "$(hz "$n")" 0.08 0.005 0.04
        parts+=(bleep$i "$t" 0.25)
        t=$(calc "$t + 0.11")
        i=$((i + 1))
    done
    scene movie6 sweep 0 0.5 drone 0 0.5 "${parts[@]}"
    fx movie6 movie6.r pad 0 0.5 echo 0.8 0.7 120 0.35 reverb 50 50 80
    finish movie6.r movie6 1.8 0.3
}
make_movie7() { # western: a twanging guitar and a lonely whistle
    gen twang1 1 synth 1.4 pluck "$(hz E2)" 0 0 60 lowpass 2500 fade l 0 1.4 1.4
    gen twang2 1 synth 1.1 pluck "$(hz B2)" 0 0 60 bend 0.25,-200,0.3 lowpass 2500 \
        fade l 0 -0 1.05
    gen whistle 1 synth 1.1 sine "$(hz E5)" bend -f 60 \
        $(contour 1.05 6 0 35 "0:0 0.12:0 0.25:700 0.45:700 0.7:500") fade q 0.06 -0 0.4
    scene movie7 twang1 0 0.7 twang2 0.3 0.6 whistle 0.7 0.32
    fx movie7 movie7.r pad 0 0.4 echo 0.8 0.6 180 0.3 reverb 55 60 70
    finish movie7.r movie7 1.8 0.3
}

# ---------------------------------------------------------------------------------------------
# The date places.
make_birds() {
    local parts=() i=0
    # start : length : from : to : level
    for c in 0.05:0.07:2900:4300:0.7 0.14:0.07:2900:4300:0.6 0.23:0.07:2950:4400:0.6 \
        0.55:0.12:4800:3200:0.8 0.75:0.12:4700:3100:0.7 \
        1.05:0.04:3600:4200:0.5 1.1:0.04:3600:4200:0.5 1.15:0.04:3600:4200:0.5 \
        1.2:0.04:3600:4200:0.5 1.25:0.04:3600:4200:0.5 \
        1.4:0.09:2500:3900:0.6 1.52:0.16:4200:2700:0.7; do
        IFS=: read -r at len from to lv <<<"$c"
        gen chirp$i 1 synth "$len" sine "$from:$to" fade h 0.01 "$len" "$(calc "$len * 0.5")"
        parts+=(chirp$i "$at" "$lv")
        i=$((i + 1))
    done
    gen leaves 1 synth 1.85 pinknoise highpass 1500 lowpass 6000 fade q 0.3 1.85 0.4
    scene birds "${parts[@]}" leaves 0 0.06
    fx birds birds.r pad 0 0.2 reverb 30 60 50
    finish birds.r birds 1.75 0.1
}
gull() { # NAME: one call, a quick rise and a long fall
    gen "$1" 1 synth 0.35 sawtooth 1250 bend 0,500,0.06 0,-800,0.25 \
        bandpass 1900 1.3k lowpass 4000 tremolo 40 30 fade q 0.02 -0 0.12
}
make_beach() {
    gen surf 1 synth 1.9 brownnoise lowpass 900 fade q 0.7 1.9 0.9
    gen foam 1 synth 1.9 pinknoise highpass 1500 lowpass 5000 fade q 1.0 1.9 0.7
    gull gull1
    gull gull2
    scene beach surf 0 0.8 foam 0 0.3 gull1 0.25 0.35 gull2 0.7 0.3
    fx beach beach.r pad 0 0.3 reverb 40 50 90
    finish beach.r beach 1.8 0.3
}
make_bowling() { # the ball rolls down the lane and the pins fly
    gen roll 1 synth 0.85 brownnoise lowpass 600 lowpass 600 tremolo 9 60 fade t 0.75 0.85 0.05
    gen hum 1 synth 0.85 sine 70 tremolo 9 50 fade t 0.75 0.85 0.05
    gen thud 1 synth 0.3 sine 95:60 fade q 0.003 fade l 0 0.3 0.3
    local parts=() i=0
    for c in 0:1300:1 0.012:1750:0.9 0.03:1100:0.85 0.05:2100:0.7 0.075:1500:0.75 \
        0.1:1250:0.6 0.14:1900:0.55 0.19:1600:0.45 0.26:1400:0.35 0.34:2000:0.25 0.45:1700:0.15; do
        IFS=: read -r at f lv <<<"$c"
        strike pin$i "$f" 1:1:0.15 2.3:0.5:0.08 3.9:0.25:0.05
        gen clack$i 1 synth 0.03 whitenoise bandpass "$(calc "$f * 1.5")" 1.5k lowpass 6000 \
            fade q 0.001 0.03 0.025
        parts+=(pin$i "$at" "$(calc "$lv * 0.5")" clack$i "$at" "$(calc "$lv * 0.4")")
        i=$((i + 1))
    done
    scene crash thud 0 0.8 "${parts[@]}"
    scene bowling roll 0 1.6 hum 0 0.5 crash 0.8 1
    fx bowling bowling.r pad 0 0.2 reverb 30 50 60
    finish bowling.r bowling 1.6 0.2
}
make_rock() { # a distorted power chord, a kick and a cymbal
    local parts=() t=0 i=0
    for n in E2 B2 E3 B3; do
        gen str$i 1 synth 1.9 pluck "$(hz "$n")" 0 0 80 fade l 0 1.9 1.9
        parts+=(str$i "$t" 0.3)
        t=$(calc "$t + 0.012")
        i=$((i + 1))
    done
    scene strum "${parts[@]}"
    fx strum guitar gain 6 overdrive 30 8 gain -6 lowpass 3200 lowpass 3200
    gen kick 1 synth 0.3 sine 120:45 fade q 0.003 fade l 0 0.3 0.3
    gen cymbal 1 synth 1.6 whitenoise highpass 4000 lowpass 9000 fade q 0.002 fade l 0 1.6 1.6
    scene rock guitar 0 0.6 kick 0 0.6 cymbal 0 0.08
    fx rock rock.r pad 0 0.3 reverb 40 50 70
    finish rock.r rock 1.7 0.35
}
make_play() { # the drama: a timpani roll swells into a minor orchestral chord
    gen roll 1 synth 0.7 sine 98 tremolo 16 90 fade t 0.65 0.7 0.03
    gen rollskin 1 synth 0.7 brownnoise lowpass 600 tremolo 16 90 fade t 0.65 0.7 0.03
    chord hit sawtooth "C3 G3 C4 Eb4 G4 C5" 1.2 0.02 0.9 lowpass 1900 \
        chorus 0.6 0.9 45 0.5 0.3 2 -s
    timpani boom C2 1.2
    gen crash 1 synth 1.2 whitenoise highpass 3500 lowpass 9000 fade q 0.002 fade l 0 1.2 1.2
    scene play roll 0 0.45 rollskin 0 0.35 hit 0.65 0.9 boom 0.65 0.8 crash 0.65 0.07
    fx play play.r pad 0 0.4 reverb 70 50 100
    finish play.r play 1.8 0.35
}
pipe() { # NAME NOTE LENGTH: a calliope's steam pipe, a little breathy and wavering
    local f
    f=$(hz "$2")
    gen "$1" 3 synth "$3" sine "$f" sine "$(calc "$f * 2")" triangle "$(calc "$f * 3")" \
        remix 1v0.6,2v0.3,3v0.12 tremolo 7 25 fade q 0.015 "$3" 0.05
}
make_carnival() { # a calliope plays a waltz
    local parts=() t=0 i=0
    for m in G4:0.15 A4:0.15 B4:0.15 C5:0.3 E5:0.3 G5:0.3 E5:0.15 G5:0.15 C6:0.5; do
        pipe mel$i "${m%%:*}" "$(calc "${m#*:} * 0.95")"
        parts+=(mel$i "$t" 0.5)
        t=$(calc "$t + ${m#*:}")
        i=$((i + 1))
    done
    # oom-pah-pah under the melody
    for b in 0.45:C3:0.25 0.75:E4:0.18 1.05:G4:0.18 1.35:G2:0.25 1.65:E4:0.18; do
        IFS=: read -r at n len <<<"$b"
        pipe acc$i "$n" "$len"
        parts+=(acc$i "$at" 0.3)
        i=$((i + 1))
    done
    scene carnival "${parts[@]}"
    fx carnival carnival.r pad 0 0.3 reverb 35 50 60
    finish carnival.r carnival 1.95 0.25
}
make_club() { # four on the floor at 124 beats a minute
    local beat=0.484
    gen kick 1 synth 0.28 sine 160:45 fade q 0.003 fade l 0 0.28 0.28
    gen hat 1 synth 0.05 whitenoise highpass 7000 fade q 0.001 0.05 0.045
    gen clap 1 synth 0.16 whitenoise bandpass 1400 1.2k lowpass 6000 fade q 0.001 \
        fade l 0 0.16 0.16
    gen bass 1 synth 0.2 sawtooth "$(hz A1)" lowpass 500 fade q 0.005 0.2 0.08
    chord stab sawtooth "A3 C4 E4 G4" 0.18 0.005 0.1 lowpass 2200
    local parts=() i b
    for i in 0 1 2 3; do
        b=$(calc "$i * $beat")
        parts+=(kick "$b" 0.9 hat "$(calc "$b + $beat / 2")" 0.25 bass "$(calc "$b + $beat / 2")" 0.5)
        if [ $((i % 2)) -eq 1 ]; then
            parts+=(clap "$b" 0.4)
        fi
    done
    parts+=(stab 0 0.3 stab "$(calc "$beat * 2.5")" 0.3)
    scene club "${parts[@]}"
    fx club club.r pad 0 0.2 reverb 20 50 50
    finish club.r club 1.94 0.15
}
# chatter SEED LENGTH PITCH: one talker's syllables, "start:length:pitch-from:pitch-to:vowel:level"
# a line, in phrases with pauses between them. Its own random numbers, so that every awk gives
# the same talk.
chatter() {
    awk -v seed="$1" -v len="$2" -v f0="$3" 'BEGIN {
        x = seed
        t = rnd() * 0.3
        while (t < len - 0.1) {
            words = 3 + int(rnd() * 5)
            for (w = 0; w < words && t < len - 0.1; w++) {
                d = 0.07 + rnd() * 0.13
                p = f0 * (0.9 + rnd() * 0.35)
                printf "%.3f:%.3f:%.1f:%.1f:%s:%.2f\n", t, d, p, p * (0.85 + rnd() * 0.25),
                    substr("aeiouae", 1 + int(rnd() * 7), 1), 0.5 + rnd() * 0.5
                t += d + 0.02 + rnd() * 0.06
            }
            t += 0.15 + rnd() * 0.3
        }
    }
    function rnd() { x = (x * 1103515245 + 12345) % 2147483648; return x / 2147483648 }'
}
make_pub() { # people talking over each other at the bar, a laugh, and a glass
    local parts=() n=0 i at len p1 p2 v lv
    # seed : pitch : throat : level
    for who in 11:118:1:0.9 23:205:1.15:0.8 37:132:1:0.7 41:190:1.17:0.6 53:105:0.95:0.6 \
        67:225:1.2:0.45; do
        IFS=: read -r seed f k wlv <<<"$who"
        local words=()
        i=0
        while IFS=: read -r at len p1 p2 v lv; do
            voice t$n.$i.src "$len" "$p1" "$p2" 0.3
            vowel t$n.$i t$n.$i.src "$v" "$k"
            words+=(t$n.$i "$at" "$lv")
            i=$((i + 1))
        done < <(chatter "$seed" 1.7 "$f")
        scene talker$n "${words[@]}"
        parts+=(talker$n 0 "$wlv")
        n=$((n + 1))
    done
    local laugh=()
    for h in 0:165 0.17:158 0.34:150; do
        voice pubha$i.src 0.09 "${h#*:}" "$(calc "${h#*:} * 0.8")" 0.5
        vowel pubha$i pubha$i.src a
        laugh+=(pubha$i "${h%%:*}" 1)
        i=$((i + 1))
    done
    scene pubhaha "${laugh[@]}"
    gen roomtone 1 synth 1.9 brownnoise lowpass 500 fade q 0.3 1.9 0.5
    scene crowd "${parts[@]}" pubhaha 0.75 0.5 roomtone 0 0.35
    fx crowd murmur lowpass 3200 highpass 120 reverb 60 60 100 fade q 0.2 1.9 0.4
    glass_clink pubclink 2950 3300
    scene pub murmur 0 0.7 pubclink 1.0 0.3
    finish pub pub 1.7 0.3
}

# ---------------------------------------------------------------------------------------------
# The telephone, the door, the car.
make_phonet() { # an old bell telephone: brrring, brrring
    strike bell1 1250 1:1:0.25 2.7:0.35:0.12 5.1:0.15:0.06
    strike bell2 1480 1:1:0.25 2.7:0.35:0.12 5.1:0.15:0.06
    scene pair bell1 0 0.5 bell2 0.025 0.5
    fx pair pair.t trim 0 0.05
    fx pair.t ring repeat 13 fade t 0 0.7 0.05
    scene phonet ring 0 1 ring 0.95 1
    fx phonet phonet.r pad 0 0.3 reverb 20 50 30
    finish phonet.r phonet 1.85 0.15
}
make_phoned() { # the receiver goes down, then the line is busy
    gen clunk 1 synth 0.08 sine 160:90 fade q 0.002 fade l 0 0.08 0.08
    gen click 1 synth 0.015 whitenoise bandpass 2200 1.5k lowpass 5000 fade q 0.0005 0.015 0.012
    gen beep 2 synth 0.22 sine 480 sine 620 remix - lowpass 3000 fade q 0.01 0.22 0.015
    scene phoned clunk 0 0.7 click 0 0.25 click 0.03 0.15 beep 0.35 0.35 beep 0.79 0.35 \
        beep 1.23 0.35
    finish phoned phoned 1.5 0.02
}
make_doorbell() { # ding-dong
    strike ding "$(hz E5)" 1:1:1.6 2.76:0.28:0.7 5.4:0.1:0.3 0.5:0.15:1.1
    strike dong "$(hz C5)" 1:1:1.7 2.76:0.28:0.75 5.4:0.1:0.3 0.5:0.15:1.2
    gen tap 1 synth 0.02 brownnoise lowpass 1000 fade q 0.001 0.02 0.015
    scene doorbell ding 0 0.5 tap 0 0.2 dong 0.6 0.5 tap 0.6 0.2
    fx doorbell doorbell.r pad 0 0.3 reverb 30 50 50
    finish doorbell.r doorbell 1.8 0.3
}
make_car() { # the starter cranks, the engine catches, revs and settles to idle
    gen crank 2 synth 0.75 sawtooth 52 brownnoise remix 1v0.6,2v0.5 lowpass 700 tremolo 5.5 85 \
        fade q 0.03 0.75 0.06
    gen whine 1 synth 0.75 sine 240 tremolo 5.5 70 fade q 0.03 0.75 0.06
    gen rev 1 synth 0.45 sawtooth 30/80 fade q 0.04 0.45 0.1
    gen settle 1 synth 0.45 sawtooth 80:42 fade q 0.08 0.45 0.1
    gen idle 1 synth 0.75 sawtooth 42 tremolo 10.5 35 fade q 0.1 0.75 0.25
    scene engine rev 0 0.7 settle 0.37 0.7 idle 0.74 0.7
    fx engine engine.d overdrive 12 20 gain -6 lowpass 900 lowpass 1200
    gen rumble 1 synth 1.25 brownnoise lowpass 250 tremolo 14 50 fade q 0.05 1.25 0.3
    scene car crank 0 0.6 whine 0 0.12 engine.d 0.66 0.8 rumble 0.66 0.4
    finish car car 1.8 0.25
}

# ---------------------------------------------------------------------------------------------
# Voices and reactions.
make_laff() { # a mocking ha-ha-ha-ha-haaa, each "ha" a breath and a falling buzz
    local parts=() i=0
    # start : length : pitch : breath : level : vowel
    for h in 0:0.1:235:0.45:0.9:a 0.18:0.1:226:0.4:1:a 0.36:0.1:212:0.4:0.95:e \
        0.54:0.1:198:0.45:0.85:a 0.72:0.22:180:0.55:0.75:a; do
        IFS=: read -r at len f air lv v <<<"$h"
        voice ha$i.src "$len" "$f" "$(calc "$f * 0.8")" "$air"
        vowel ha$i ha$i.src "$v"
        parts+=(ha$i "$at" "$lv")
        i=$((i + 1))
    done
    gen inhale 1 synth 0.22 pinknoise bandpass 1800 1.4k lowpass 4000 fade q 0.08 0.22 0.1
    scene laff "${parts[@]}" inhale 1.0 0.12
    fx laff laff.r pad 0 0.2 reverb 20 50 40
    finish laff.r laff 1.3 0.1
}
coin() { # NAME FREQ
    strike "$1" "$2" 1:1:0.35 1.58:0.6:0.25 2.31:0.4:0.18
}
make_money() { # coins into a hand
    local parts=() i=0
    for c in 0:3300:1 0.07:3900:0.8 0.13:2900:0.9 0.21:3600:0.7 0.26:4200:0.6 \
        0.34:3400:0.55 0.45:3800:0.45 0.58:3100:0.35 0.72:3700:0.25; do
        IFS=: read -r at f lv <<<"$c"
        coin coin$i "$f"
        gen chink$i 1 synth 0.008 whitenoise highpass 2500 lowpass 6000 fade q 0.0005 0.008 0.007
        parts+=(coin$i "$at" "$(calc "$lv * 0.45")" chink$i "$at" "$(calc "$lv * 0.15")")
        i=$((i + 1))
    done
    scene money "${parts[@]}"
    fx money money.r pad 0 0.2 reverb 20 50 40
    finish money.r money 1.2 0.15
}
make_cashrg() { # the drawer's ka, the bell's ching
    gen ka 1 synth 0.04 whitenoise bandpass 1600 1.2k lowpass 5000 fade q 0.001 0.04 0.035
    gen kathud 1 synth 0.06 sine 220:120 fade q 0.002 fade l 0 0.06 0.06
    strike ching "$(hz C7)" 1:1:1.6 1.5:0.6:1.1 2.0:0.45:0.9 2.76:0.3:0.6 4.1:0.15:0.3
    gen drawer 1 synth 0.35 brownnoise lowpass 700 tremolo 30 60 fade q 0.03 0.35 0.1
    scene cashrg ka 0 0.25 kathud 0 0.25 ching 0.1 0.6 drawer 0.12 0.2
    fx cashrg cashrg.r pad 0 0.2 reverb 20 50 40
    finish cashrg.r cashrg 1.4 0.2
}
make_humpf() { # an annoyed "hmph", through the nose
    gen h 1 synth 0.06 pinknoise bandpass 1500 1.5k lowpass 4000 fade q 0.02 0.06 0.03
    gen hum 1 synth 0.32 sawtooth 255:185 lowpass 700 lowpass 900 fade q 0.015 0.32 0.1
    gen nasal 1 synth 0.32 sawtooth 255:185 bandpass 1100 300h fade q 0.015 0.32 0.1
    gen puff 1 synth 0.12 pinknoise highpass 300 lowpass 2500 lowpass 3000 fade q 0.005 0.12 0.1
    scene humpf h 0 0.12 hum 0.04 0.8 nasal 0.04 0.3 puff 0.33 0.22
    fx humpf humpf.r pad 0 0.15 reverb 15 50 30
    finish humpf.r humpf 0.65 0.08
}
make_police() { # a wailing siren
    gen wail 2 synth 1.9 triangle 640 sine 1280 remix 1v0.7,2v0.2 \
        bend -f 50 0,1200,0.6 0,-1200,0.6 0,1200,0.6 fade q 0.08 -0 0.3 lowpass 3500
    fx wail police.r pad 0 0.3 reverb 25 50 80
    finish police.r police 1.8 0.3
}
make_found() { # a lucky sparkle
    local parts=() t=0 i=0
    for n in C6 E6 G6 C7 E7 G7; do
        strike spark$i "$(hz "$n")" 1:1:1.0 2:0.2:0.5 4:0.12:0.25
        parts+=(spark$i "$t" 0.3)
        t=$(calc "$t + 0.065")
        i=$((i + 1))
    done
    for c in 0.45:6100 0.55:7300 0.68:6700 0.8:7900 0.95:6400; do
        strike glint$i "${c#*:}" 1:1:0.25
        parts+=(glint$i "${c%%:*}" 0.1)
        i=$((i + 1))
    done
    scene found "${parts[@]}"
    fx found found.r pad 0 0.5 reverb 60 40 80
    finish found.r found 1.6 0.3
}
make_cat() { # a stepped-on cat: a sudden high yowl, bright at first, then falling to "ow"
    gen cry 1 synth 0.95 sawtooth 520 bend -f 60 \
        $(contour 0.9 7 15 40 "0:0 0.1:1150 0.3:1000 0.9:150") tremolo 28 25
    fx cry bright bandpass 2600 900h bandpass 2600 1500h fade t 0.01 -0 0.7
    fx cry round lowpass 900 lowpass 1300 fade t 0.25 -0 0.35
    fx cry body bandpass 1100 600h fade q 0.02 -0 0.4
    scene cat bright 0 0.35 body 0 0.5 round 0 0.6
    fx cat cat.r pad 0 0.15 reverb 15 50 30
    finish cat.r cat 1.05 0.1
}
make_kiss() { # her lips close on a soft hum, part with a smack, and open to a warm "mwah"
    voice mm.src 0.3 212 224 0.15
    vowel mm mm.src m 1.15
    fx mm mm.t fade q 0.12 -0 0.03
    gen smack.pop 1 synth 0.03 sine 1500:380 fade q 0.0015 0.03 0.026
    gen smack.snap 1 synth 0.014 whitenoise bandpass 2100 1.4k lowpass 5000 \
        fade q 0.001 0.014 0.012
    scene smack smack.pop 0 0.6 smack.snap 0 0.8 smack.snap 0.007 0.4
    voice wah.src 0.55 262 196 0.3
    vowel wah.u wah.src u 1.15
    vowel wah.a wah.src a 1.15
    fx wah.u wah.w fade q 0 0.18 0.14 # the "w" opens into the "ah"
    fx wah.a wah.ah fade q 0.16 -0 0.3
    scene kiss mm.t 0 0.45 smack 0.29 0.5 wah.w 0.3 0.5 wah.ah 0.3 0.8
    fx kiss kiss.r lowpass 6000 pad 0 0.35 reverb 35 60 60
    finish kiss.r kiss 1.3 0.3
}
sigh_voice() { # NAME PITCH-FROM PITCH-TO F1 F2 EXHALE: a breath in, a long breath out
    local name=$1 p1=$2 p2=$3 f1=$4 f2=$5 len=$6 top
    top=$(calc "$f2 * 1.8")
    gen "$name.in" 1 synth 0.35 pinknoise bandpass 2000 1.5k lowpass "$top" lowpass "$top" \
        fade q 0.25 0.35 0.08
    gen "$name.air" 1 synth "$len" pinknoise bandpass "$f1" 400h lowpass "$top" lowpass "$top" \
        fade q 0.12 "$len" "$(calc "$len * 0.8")"
    gen "$name.air2" 1 synth "$len" pinknoise bandpass "$f2" 700h lowpass "$top" \
        lowpass "$top" fade q 0.12 "$len" "$(calc "$len * 0.7")"
    gen "$name.v" 1 synth "$len" sawtooth "$p1:$p2" lowpass "$(calc "$f1 * 1.3")" \
        lowpass "$(calc "$f2 * 1.2")" fade q 0.15 "$len" "$(calc "$len * 0.75")"
    scene "$name" "$name.in" 0 0.2 "$name.air" 0.38 0.55 "$name.air2" 0.38 0.3 "$name.v" 0.4 0.22
}
make_sigh() { # hers
    sigh_voice her 250 190 850 1700 1.3
    fx her sigh.r pad 0 0.2 reverb 20 50 40
    finish sigh.r sigh 1.75 0.2
}
make_sigh_m() { # his, lower and sadder
    sigh_voice him 125 88 650 1200 1.45
    fx him sigh_m.r pad 0 0.2 reverb 25 50 50
    finish sigh_m.r sigh_m 1.9 0.2
}

all="dinner movie1 movie2 movie3 movie4 movie5 movie6 movie7 birds beach bowling rock play
     carnival club pub phonet phoned doorbell car laff money cashrg humpf police found cat
     kiss sigh sigh_m"
for s in ${ONLY:-$all}; do
    "make_$s"
done
