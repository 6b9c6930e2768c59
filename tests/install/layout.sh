#!/usr/bin/env bash
# The installed tree holds the program in bin, its menu entry in
# share/applications and its icon in the hicolor theme under the name the
# entry gives, at the size of the folder it is in; nothing else.
set -euo pipefail
cmake=${1:?usage: $0 path/to/cmake build-dir}
build=${2:?usage: $0 path/to/cmake build-dir}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=/usr

fail() {
  echo "FAIL: $*" >&2
  echo "--- installed files" >&2
  (cd "$root" && find . -type f | sort) >&2
  exit 1
}

DESTDIR=$root "$cmake" --install "$build" --prefix "$prefix" >"$root/install.log" ||
  { cat "$root/install.log" >&2; fail "cmake --install failed"; }
rm "$root/install.log"
top=$root$prefix

[[ -x $top/bin/quorvane ]] || fail "no executable bin/quorvane"

entry=$top/share/applications/quorvane.desktop
[[ -f $entry ]] || fail "no share/applications/quorvane.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "the menu entry does not validate"
fi
key() { sed -n "s/^$1=//p" "$entry"; }
[[ $(key Type) == Application ]] || fail "the entry's Type is \"$(key Type)\""
exec_line=$(key Exec)
[[ -x $top/bin/${exec_line%% *} ]] || fail "Exec=$exec_line names no installed program"
icon=$(key Icon)
[[ -n $icon && $icon != */* ]] || fail "Icon=$icon is not a theme icon name"

# Width and height from a PNG's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

icons=0
while IFS= read -r -d '' file; do
  rel=${file#"$top/"}
  case $rel in
    bin/quorvane | share/applications/quorvane.desktop) ;;
    share/icons/hicolor/*/apps/"$icon".png)
      folder=${rel#share/icons/hicolor/}
      folder=${folder%%/*}
      [[ $(png_size "$file") == "$folder" ]] ||
        fail "$rel is $(png_size "$file") pixels, not $folder"
      icons=$((icons + 1))
      ;;
    *) fail "an unexpected file was installed: $rel" ;;
  esac
done < <(find "$top" -type f -print0)
((icons > 0)) || fail "no icon named $icon in share/icons/hicolor/<size>/apps"
echo "installed: bin/quorvane, its menu entry and $icons icon(s)"
