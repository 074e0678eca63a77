#!/usr/bin/env bash
# Checks of the installed game, each in a temporary folder of its own:
#   relocated  install into a prefix, move the prefix, run the moved harnok-sim into the game scene:
#              it finds its assets beside itself, every sound clip, and writes nothing into the prefix
#   desktop    the menu entry, the AppStream metainfo, the icons and the man pages of an install
#   deb        the Debian package names its library and font dependencies and holds the expected files
# usage: install_check.sh MODE BUILD_DIR CMAKE CPACK
set -euo pipefail
mode=$1 build=$2 cmake=$3 cpack=$4
tmp=$(mktemp -d "${TMPDIR:-/tmp}/harnok-install-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
install_to() { "$cmake" --install "$build" --prefix "$1" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "install"; }; }
app=org.harnok.Harnok

case $mode in
relocated)
  install_to "$tmp/first"
  mv "$tmp/first" "$tmp/moved"
  prefix=$tmp/moved
  (cd "$prefix" && find . | sort) >"$tmp/before"
  # No asset variable, no XDG data folder with the game: only the program's own location can lead to
  # the assets. The save goes to its own folder.
  env -u HARNOK_ASSETS XDG_DATA_DIRS="$tmp/none" XDG_DATA_HOME="$tmp/xdg" HARNOK_DATA_DIR="$tmp/data" \
    SDL_AUDIODRIVER=dummy "$prefix/bin/harnok-sim" --seconds 5 --scene GameScene >"$tmp/run.log" 2>&1 ||
    { cat "$tmp/run.log"; fail "the moved harnok-sim stopped with an error"; }
  cat "$tmp/run.log"
  grep -q "assets from $prefix/share/harnok (beside the program)" "$tmp/run.log" || fail "assets not found beside the program"
  grep -q "scene activated: GameScene" "$tmp/run.log" || fail "the game scene did not open"
  ! grep -q "sound clip not found" "$tmp/run.log" || fail "sound clips missing from the install"
  ! grep -qE " (warning|error) " "$tmp/run.log" || fail "warnings or errors in the run"
  [[ -f "$prefix/share/harnok/Sound/BGM/Harnok_BGM_Normal.wav" ]] || fail "music not installed"
  [[ -s "$tmp/data/harnok.log" ]] || fail "no log in the data folder"
  (cd "$prefix" && find . | sort) >"$tmp/after"
  diff "$tmp/before" "$tmp/after" || fail "the run wrote into the install prefix"
  [[ "$("$prefix/bin/harnok" --version)" == "harnok "* ]] || fail "harnok --version"
  ;;
desktop)
  install_to "$tmp/p"
  share=$tmp/p/share
  desktop-file-validate "$share/applications/$app.desktop" || fail "desktop entry"
  appstreamcli validate --no-net --explain "$share/metainfo/$app.metainfo.xml" || fail "metainfo"
  [[ -f "$share/icons/hicolor/scalable/apps/$app.svg" ]] || fail "scalable icon"
  for size in 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$app.png
    [[ -f "$png" ]] || fail "icon $size"
    # PNG header: width and height as big-endian words at bytes 16 and 20.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
    [[ "$w" == "$size" && "$h" == "$size" ]] || fail "icon $size is ${w}x${h}"
  done
  for program in harnok harnok-sim; do
    page=$share/man/man6/$program.6.gz
    zcat "$page" >"$tmp/page" && grep -qF 'data\-dir' "$tmp/page" || fail "man page of $program lacks the flags"
  done
  ;;
deb)
  (cd "$build" && "$cpack" -G DEB -B "$tmp" >"$tmp/cpack.log") || { cat "$tmp/cpack.log"; fail "cpack"; }
  deb=$(ls "$tmp"/harnok_*.deb)
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  for dep in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libstdc++6 fonts-noto-cjk fonts-dejavu-core; do
    [[ "$depends" == *"$dep"* ]] || fail "Depends lacks $dep"
  done
  dpkg-deb -c "$deb" | awk '{print $6}' >"$tmp/files"
  for f in ./usr/bin/harnok ./usr/bin/harnok-sim ./usr/share/harnok/Scenes/GameScene.json \
    ./usr/share/harnok/config/settings.json ./usr/share/harnok/Fonts/fonts.json \
    ./usr/share/harnok/Sound/BGM/Harnok_BGM_Normal.wav ./usr/share/harnok/Sound/SFX/Touch.wav \
    ./usr/share/applications/$app.desktop ./usr/share/metainfo/$app.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/$app.png ./usr/share/icons/hicolor/scalable/apps/$app.svg \
    ./usr/share/man/man6/harnok.6.gz; do
    grep -qxF "$f" "$tmp/files" || fail "the package lacks $f"
  done
  ! grep -q '^./usr/share/harnok/.*README' "$tmp/files" || fail "developer notes packaged"
  ;;
*) fail "unknown mode $mode" ;;
esac
echo "install check $mode: ok"
