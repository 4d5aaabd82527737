#!/usr/bin/env bash
# The Debian package: built by CPack from this build, it holds the installed
# files under /usr, depends on the libraries the programs link and on the
# fonts, has no maintainer scripts, and, unpacked into a throwaway root, its
# converter runs and its game starts with a fresh home, unpacks the samples
# and opens a bundled puzzle on a virtual display.
# Usage: package_test.sh BUILD_DIR EXPECTED_LIST MODULE_DIR
. "$(dirname "$0")/lib.sh"
build=$1 expected=$2 moduledir=$3
make_home
(cd "$build" && cpack -G DEB -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1) || fail "cpack: $(cat "$tmp/cpack.log")"
deb=$(ls "$tmp"/pkg/wordlatch5game_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = wordlatch5game ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6multimedia6 libqt6printsupport6 libqt6help6 \
  libqt6sql6-sqlite libc6 fonts-liberation2; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "no dependency on $lib"
done

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort >"$tmp/files"
sed "s|@MODULEDIR@|$moduledir|" "$expected" | LC_ALL=C sort >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/files" || fail "the package's files differ from $expected (under /usr)"

mkdir "$tmp/control"
dpkg-deb -e "$deb" "$tmp/control"
scripts=$(cd "$tmp/control" && ls | grep -vxE 'control|md5sums' || true)
[ -z "$scripts" ] || fail "maintainer scripts: $scripts"
dpkg -x "$deb" "$tmp/root"

# The converter runs from the package: a bundled puzzle into .ipuz.
head -c 14156 "$tmp/root/usr/share/wordlatch5game/WordlatchPuzzles.book" >"$tmp/sunday.xwd"
"$tmp/root/usr/bin/wordlatch-convert" "$tmp/sunday.xwd" "$tmp/sunday.ipuz" >"$tmp/convert.log" 2>&1 ||
  fail "wordlatch-convert: $(cat "$tmp/convert.log")"
grep -c '"puzzle"' "$tmp/sunday.ipuz" >/dev/null || fail "no puzzle in the .ipuz"

if [ -z "${XWD_TEST_DISPLAY:-}" ]; then
  echo "package checked; its start needs a test display (scripts/test.sh exports XWD_TEST_DISPLAY)"
  exit 0
fi
need_display
export PULSE_SERVER=unix:$tmp/no-sound-server
printf 'autospawn = no\n' >"$tmp/pulse-client.conf"
export PULSE_CLIENTCONFIG=$tmp/pulse-client.conf
check_first_start "$tmp/root/usr" "$XDG_DATA_HOME/Wordlatch32/Puzzles/Sunday.xwd"
echo "the unpacked package starts, unpacks the samples and opens Sunday.xwd"
