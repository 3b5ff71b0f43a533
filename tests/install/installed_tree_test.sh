#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks one thing about the
# installed tree, as a desktop, a software centre or a user sees it:
#   version      the executable answers --version and --help without a display
#   desktop      the menu entry validates and names what was installed
#   icons        every PNG icon has the size its folder says
#   metainfo     the software-centre description validates (no network)
#   copyright    the licence is where Debian keeps it
#   manpage      the manual page renders without warnings
#   data_folder  the installed program keeps its files where the options say
# Usage: installed_tree_test.sh CHECK BUILD_DIR VERSION BINDIR DATADIR MANDIR
# (the directories absolute, as the install prefix makes them). Exit 77: the
# tool the check needs is missing.
set -euo pipefail
check="$1" build="$2" version="$3" bindir="$4" datadir="$5" mandir="$6"

tmp="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap cleanup EXIT
cd "$tmp"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
need() {
  command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed (package $2)"; exit 77; }
}

DESTDIR="$tmp/root" "${CMAKE:-cmake}" --install "$build" >/dev/null
exe="$tmp/root$bindir/quorvane"
apps="$tmp/root$datadir/applications"
icons="$tmp/root$datadir/icons/hicolor"
entry="$apps/org.quorvane.Quorvane.desktop"
[ -x "$exe" ] || { echo "FAIL: no executable at $exe"; exit 1; }

# A program run with no display at all.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

# entry_value KEY: the value of KEY in the menu entry's main group.
entry_value() { sed -n "s/^$1=//p" "$entry" | head -n 1; }

# png_size FILE: "WIDTHxHEIGHT" from the PNG header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8}'
}

# run_in FOLDER DIR ARGS...: starts the installed program offscreen in DIR
# and waits until it works in FOLDER (its current directory, where it opens
# its data files by bare name); the program is ended either way. Waiting for
# a data file instead would hang: in a fresh folder the first thing start-up
# does is tell the user that the macro file is missing, and offscreen no one
# can answer that message.
run_in() {
  local folder="$1" dir="$2"
  shift 2
  mkdir -p "$dir"
  (cd "$dir" && exec env QT_QPA_PLATFORM=offscreen "$exe" "$@" >"$tmp/program.out" 2>&1) &
  local pid=$!
  pids+=("$pid")
  local found=1 cwd=""
  for _ in $(seq 200); do
    cwd="$(readlink "/proc/$pid/cwd" 2>/dev/null || true)"
    if [ "$cwd" = "$(readlink -f "$folder")" ] && [ -d "$folder" ]; then found=0; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$found" -eq 0 ] || { echo "--- program output (working in '$cwd'):"; cat "$tmp/program.out"; }
  return "$found"
}

case "$check" in
  version)
    out="$(headless "$exe" --version)" || fail "--version exited with $?"
    [ "$out" = "Quorvane $version" ] || fail "--version printed '$out', not 'Quorvane $version'"
    help="$(headless "$exe" --help)" || fail "--help exited with $?"
    for option in --data-dir --own-data-dir --version --help; do
      grep -q -- "$option" <<<"$help" || fail "--help does not mention $option"
    done
    if env QT_QPA_PLATFORM=offscreen "$exe" --no-such-option >"$tmp/err" 2>&1; then
      fail "an unknown option was accepted"
    fi
    grep -q "no-such-option" "$tmp/err" || fail "an unknown option is not named: $(cat "$tmp/err")"
    ;;

  desktop)
    need desktop-file-validate desktop-file-utils
    desktop-file-validate "$entry" || fail "desktop-file-validate"
    exec_line="$(entry_value Exec)"
    [ "$exec_line" = "quorvane --own-data-dir" ] || fail "Exec is '$exec_line'"
    [ -x "$tmp/root$bindir/$(entry_value TryExec)" ] || fail "TryExec does not name the installed program"
    icon="$(entry_value Icon)"
    [ -f "$icons/scalable/apps/$icon.svg" ] || fail "no scalable icon named $icon"
    [ -f "$icons/48x48/apps/$icon.png" ] || fail "no 48x48 icon named $icon"
    grep -q '^Comment\[ru\]=' "$entry" || fail "no Russian comment"
    # The window's class (the application name) ties the running window to this entry.
    [ "$(entry_value StartupWMClass)" = "Quorvane" ] || fail "StartupWMClass is '$(entry_value StartupWMClass)'"
    ;;

  icons)
    count=0
    for png in "$icons"/*x*/apps/quorvane.png; do
      folder="$(basename "$(dirname "$(dirname "$png")")")"
      size="$(png_size "$png")"
      [ "$size" = "$folder" ] || fail "$folder/apps/quorvane.png is $size"
      count=$((count + 1))
    done
    [ "$count" -ge 4 ] || fail "only $count PNG sizes installed"
    grep -q '<svg' "$icons/scalable/apps/quorvane.svg" || fail "the scalable icon is not SVG"
    ;;

  metainfo)
    need appstreamcli appstream
    metainfo="$tmp/root$datadir/metainfo/org.quorvane.Quorvane.metainfo.xml"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
    launchable="$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")"
    [ -f "$apps/$launchable" ] || fail "the launchable '$launchable' is not installed"
    grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "no project licence"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "no release entry for $version"
    # Only addresses someone owns: none at all for now.
    ! grep -qE 'https?://' "$metainfo" || fail "the metainfo points at an address: $(grep -oE 'https?://[^<"]*' "$metainfo")"
    ;;

  copyright)
    docfile="$tmp/root$datadir/doc/quorvane/copyright"
    [ -f "$docfile" ] || { echo "FAIL: no licence file at $docfile"; exit 1; }
    grep -q '^License: MIT' "$docfile" || fail "the copyright file does not name the MIT licence"
    grep -q '^Format: ' "$docfile" || fail "the copyright file is not machine-readable"
    ;;

  manpage)
    need man man-db
    page="$tmp/root$mandir/man1/quorvane.1.gz"
    [ -f "$page" ] || { echo "FAIL: no manual page at $page"; exit 1; }
    MANWIDTH=80 MANPAGER=cat man --warnings -l "$page" >"$tmp/page.txt" 2>"$tmp/warnings.txt" ||
      fail "man -l exited with $?"
    [ ! -s "$tmp/warnings.txt" ] || fail "warnings: $(cat "$tmp/warnings.txt")"
    for text in "quorvane - " "Quorvane $version" FILES LANGUAGE .local/share/quorvane XDG_DATA_HOME --data-dir --lang OldCmd; do
      grep -qF -- "$text" "$tmp/page.txt" || fail "the rendered page lacks '$text'"
    done
    # The Russian page, where a Russian locale's man looks for it.
    page="$tmp/root$mandir/ru/man1/quorvane.1.gz"
    [ -f "$page" ] || { echo "FAIL: no Russian manual page at $page"; exit 1; }
    LANG=C.UTF-8 MANWIDTH=80 MANPAGER=cat man --warnings -l "$page" >"$tmp/page.txt" 2>"$tmp/warnings.txt" ||
      fail "man -l of the Russian page exited with $?"
    [ ! -s "$tmp/warnings.txt" ] || fail "warnings in the Russian page: $(cat "$tmp/warnings.txt")"
    for text in "quorvane - " "Quorvane $version" ФАЙЛЫ ЯЗЫК --data-dir --lang OldCmd; do
      grep -qF -- "$text" "$tmp/page.txt" || fail "the rendered Russian page lacks '$text'"
    done
    ;;

  data_folder)
    export HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/runtime"
    mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
    # data_case WHAT START EXPECTED OPTIONS...: started in START, the program
    # keeps its history file at EXPECTED (both under the temporary folder):
    # it works in EXPECTED's folder, made if missing.
    data_case() {
      local what="$1" start="$tmp/$2" expected="$tmp/$3"
      shift 3
      run_in "$(dirname "$expected")" "$start" "$@" || fail "$what: not working in $(dirname "$expected")"
    }
    unset XDG_DATA_HOME
    data_case "from a shell" shell shell/OldCmd
    data_case "from the menu" menu home/.local/share/quorvane/OldCmd --own-data-dir
    data_case "a relative folder" rel rel/sub/dir/OldCmd --data-dir sub/dir
    data_case "an absolute folder" abs elsewhere/OldCmd --data-dir "$tmp/elsewhere"
    data_case "a named folder over the menu's" both chosen/OldCmd --own-data-dir --data-dir="$tmp/chosen"
    export XDG_DATA_HOME="$tmp/xdg"
    data_case "from the menu with XDG_DATA_HOME" menu2 xdg/quorvane/OldCmd --own-data-dir
    ;;

  *)
    echo "unknown check $check"
    exit 2
    ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "ok: $check"
