#!/usr/bin/env bash
# cmake --install into an empty folder gives exactly the committed list of
# files, with the program and its sound module in place, and every installed
# part names the project's version.
# Usage: install_tree_test.sh BUILD_DIR PREFIX EXPECTED_LIST MODULE_DIR VERSION
. "$(dirname "$0")/lib.sh"
build=$1 prefix=$2 expected=$3 moduledir=$4 version=$5
make_home
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || fail "install: $(cat "$tmp/install.log")"
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) >"$tmp/actual"
expected_tree "$expected" "$moduledir" bin >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/actual" || fail "the installed files differ from $expected"
[ -x "$prefix/bin/wordlatch5game" ] || fail "the program is not executable"
file -b "$prefix/$moduledir/libxwd_sound.so" | grep -c 'shared object' >/dev/null || fail "the sound module is no library"
cmp -s "$build/data/WordlatchPuzzles.book" "$prefix/share/wordlatch5game/WordlatchPuzzles.book" ||
  fail "the installed book is not the built one"
check_versions "$prefix" bin "$version"
echo "installed tree as listed, every part of version $version"
