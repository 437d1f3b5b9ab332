#!/bin/bash
# Checks every built .dll/.gau/.exe in a folder: it may import only Windows system DLLs (no
# compiler runtime next to it), a gauge library (.gau) exports exactly ImportTable and Linkage, and
# the manager program exports its keyboard hook procedure KeyboardProc undecorated.
set -uo pipefail
objdump=$1
dir=$2
allowed='^(kernel32|user32|gdi32|advapi32|shell32|shlwapi|ole32|oleaut32|comctl32|comdlg32|winmm|dsound|d3d8|msvcrt|msimg32|uxtheme|version|ws2_32|imm32|uuid|winspool\.drv)\.dll$'
fail=0
shopt -s nullglob
for f in "$dir"/*.dll "$dir"/*.gau "$dir"/*.exe; do
  while read -r dll; do
    if ! [[ "${dll,,}" =~ $allowed ]]; then
      echo "$(basename "$f"): imports $dll"
      fail=1
    fi
  done < <("$objdump" -p "$f" | sed -n 's/^\tDLL Name: //p')
  expected=""
  [[ "$f" == *.gau ]] && expected="ImportTable Linkage "
  [[ "$(basename "$f")" == velmaro.exe ]] && expected="KeyboardProc "
  if [ -n "$expected" ]; then
    exports=$("$objdump" -p "$f" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
              sed -n 's/^\s*\[ *[0-9]*\] //p' | sort | tr '\n' ' ')
    if [ "$exports" != "$expected" ]; then
      echo "$(basename "$f"): exports '$exports'"
      fail=1
    fi
  fi
done
[ $fail = 0 ] && echo "all PE files import system DLLs only"
exit $fail
