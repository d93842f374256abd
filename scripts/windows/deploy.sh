#!/usr/bin/env bash
# Completes a portable Windows folder: copies beside the programs every DLL they
# load (read from the import tables, recursively) that is not part of Windows,
# the Qt plugins the window needs in the folders Qt looks in, Qt's own
# translations for the window's languages (beside veltaro_<code>.qm, which the
# install put in translations/), and a qt.conf that points Qt at this folder.
# Usage: deploy.sh FOLDER QT_PREFIX
set -euo pipefail
dir="$1"
qt="$2"
triplet=x86_64-w64-mingw32
objdump=$triplet-objdump
search=("$qt/bin" /usr/lib/gcc/$triplet/12-posix /usr/$triplet/lib)

mkdir -p "$dir/platforms" "$dir/styles" "$dir/imageformats" "$dir/translations"
cp "$qt/plugins/platforms/qwindows.dll" "$dir/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dir/styles/"
cp "$qt/plugins/imageformats/qico.dll" "$dir/imageformats/"
for lang in ru en pl uk; do
  for f in /usr/share/qt6/translations/qtbase_$lang.qm; do
    [ -f "$f" ] && cp "$f" "$dir/translations/"
  done
done
printf '[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n' > "$dir/qt.conf"

# Breadth-first over the import tables; names are compared without case, as Windows does.
declare -A seen=()
queue=()
for f in "$dir"/*.exe "$dir"/*/*.dll; do queue+=("$f"); done
while [ ${#queue[@]} -gt 0 ]; do
  file="${queue[0]}"
  queue=("${queue[@]:1}")
  while read -r dll; do
    key="${dll,,}"
    [ -n "${seen[$key]:-}" ] && continue
    seen[$key]=1
    found=""
    for d in "${search[@]}"; do
      if [ -f "$d/$dll" ]; then found="$d/$dll"; break; fi
    done
    [ -z "$found" ] && continue  # a system DLL (KERNEL32, USER32, ...)
    cp "$found" "$dir/"
    queue+=("$dir/$dll")
  done < <($objdump -p "$file" | sed -n 's/^\s*DLL Name: //p' | tr -d '\r')
done
# Release binaries without their symbol tables.
$triplet-strip --strip-unneeded "$dir"/*.dll "$dir"/*/*.dll 2>/dev/null || true
echo "Deployed: $(ls "$dir"/*.dll | wc -l) DLLs beside the programs"
