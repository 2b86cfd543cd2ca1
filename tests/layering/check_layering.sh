#!/usr/bin/env bash
# The house's layering, checked on what the compiler and the linker see rather than on habit:
#   check_layering.sh SOURCE_DIR FOLDER=LIBRARY...
# reads every #include of the game's sources and every symbol of each folder's static library
# (FOLDER names the library's folder, as in platform/sdl=.../libplatform_sdl.a) and prints one
# line per breach of the table below, failing when there is any.
set -euo pipefail
src=$1
shift

# Bottom to top. A folder includes its own files and those of folders on lower levels only, so
# folders on one level (the shop and the shell; the three mini-games) never include each other.
# clang-format off
declare -A level=(
  [platform]=0
  [kit]=1
  [pet]=2
  [shop]=3 [shell]=3
  [match3]=4 [memory]=4 [runner]=4
  [scenes]=5
  [app]=6
)
# clang-format on
game_folders=(kit pet shop shell match3 memory runner scenes)

# Third-party code: SDL (SDL2, SDL_ttf, SDL_image) belongs to platform/sdl alone; Box2D,
# SQLite, nlohmann/json, libpng, fontconfig and fmt to platform/ as a whole.
sdl_header='^(SDL[_.a-zA-Z0-9]*\.h|SDL2/.*)$'
library_header='^(box2d/.*|sqlite3\.h|nlohmann/.*|png\.h|pngconf\.h|fontconfig/.*|fmt/.*)$'
sdl_symbol='\b(SDL|TTF|IMG)_[A-Za-z]'
library_symbol='\bb2[A-Z][A-Za-z0-9]*|\bsqlite3_|nlohmann::|\bpng_[a-z]|\bFc[A-Z][a-z]|\bfmt::'

# The C++ standard library, which every folder may include.
std_headers=" algorithm any array atomic barrier bit bitset cassert cctype cerrno cfloat charconv
  chrono cinttypes climits clocale cmath codecvt compare complex concepts condition_variable
  coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar
  cwctype deque exception execution filesystem format forward_list fstream functional future
  initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale map
  memory memory_resource mutex new numbers numeric optional ostream queue random ranges ratio
  regex scoped_allocator semaphore set shared_mutex source_location span sstream stack
  stdexcept stop_token streambuf string string_view syncstream system_error thread tuple
  type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
  version "
std_headers=" $(echo $std_headers) "

breaches=0
breach() {
  echo "layering: $*"
  breaches=$((breaches + 1))
}

check_sources() {
  local folder=$1 file number line header top
  local include='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
  while IFS=: read -r file number line; do
    [[ $line =~ $include ]] || continue
    header=${BASH_REMATCH[2]}
    if [ "${BASH_REMATCH[1]}" = '"' ]; then
      top=${header%%/*}
      if [ -z "${level[$top]+set}" ] || [ "$top" = "$header" ]; then
        breach "$file:$number includes \"$header\", which is not rooted at a folder of the table"
      elif [ "$top" != "$folder" ] && [ "${level[$top]}" -ge "${level[$folder]}" ]; then
        breach "$file:$number includes \"$header\": $folder may not include $top"
      fi
    elif [[ $header =~ $sdl_header ]]; then
      [[ $file == platform/sdl/* ]] ||
        breach "$file:$number includes <$header>: only platform/sdl includes SDL"
    elif [[ $header =~ $library_header ]]; then
      [ "$folder" = platform ] ||
        breach "$file:$number includes <$header>: only platform/ includes third-party libraries"
    elif [[ " ${game_folders[*]} " == *" $folder "* && $std_headers != *" $header "* ]]; then
      breach "$file:$number includes <$header>: a game folder includes only the standard library"
    fi
  done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$folder")
}

check_symbols() {
  local folder=$1 library=$2 found
  # The names the objects define or call, without their parameter lists: a platform/sdl
  # function taking an SDL_Renderer* may be called from above, SDL_RenderCopy may not.
  found=$(nm -C "$library" 2>/dev/null | sed -nE 's/^[0-9a-f ]* [A-Za-z] //p' | sed 's/(.*//')
  if [ "$folder" != platform/sdl ]; then
    { grep -oE "($sdl_symbol)[A-Za-z0-9_]*" <<<"$found" || true; } | sort -u | while read -r symbol; do
      echo "layering: $folder's library uses $symbol: only platform/sdl calls SDL"
    done
  fi
  if [[ $folder != platform* ]]; then
    { grep -oE "($library_symbol)[A-Za-z0-9_:]*" <<<"$found" || true; } | sort -u | while read -r symbol; do
      echo "layering: $folder's library uses $symbol: only platform/ calls third-party libraries"
    done
  fi
  return 0
}

cd "$src"
for folder in "${!level[@]}"; do
  [ -d "$folder" ] && check_sources "$folder"
done
cd - > /dev/null

for pair in "$@"; do
  folder=${pair%%=*}
  library=${pair#*=}
  [ -f "$library" ] || breach "$folder's library $library is missing"
  symbol_breaches=$(check_symbols "$folder" "$library")
  if [ -n "$symbol_breaches" ]; then
    echo "$symbol_breaches"
    breaches=$((breaches + $(wc -l <<<"$symbol_breaches")))
  fi
done

if [ $breaches -gt 0 ]; then
  echo "layering: $breaches breach(es); the table is in tests/layering/check_layering.sh"
  exit 1
fi
echo "layering: every include and library symbol keeps to the table"
