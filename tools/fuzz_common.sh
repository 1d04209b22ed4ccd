# Shared steps of the fuzz scripts (sourced, not run): the corpus seeded from
# every job of tests/data, and a driver built with clang's libFuzzer,
# AddressSanitizer and UBSan and the checked one-based indices, the first
# sanitizer report stopping the run.  Scratch files go to TMPDIR (else /tmp).

# seed_corpus DIR: copies every .inp of tests/data into DIR.
seed_corpus() {
  mkdir -p "$1"
  find "$top/tests/data" -name '*.inp' | while read -r f; do
    rel="${f#"$top/tests/data/"}"
    cp "$f" "$1/${rel//\//_}"
  done
}

# build_driver NAME SOURCE: builds $out/NAME when a source is newer than it.
build_driver() {
  if [ ! -x "$out/$1" ] || [ -n "$(find "$top/src" "$(dirname "$2")" -newer "$out/$1" -name '*.[ch]*' -print -quit)" ]; then
    srcs=$(find "$top/src" -name '*.cpp' ! -name main_entry.cpp | sort)
    clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
      -I"$top/src" -DTW_CHECKED=1 $srcs "$2" -o "$out/$1"
  fi
  export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
}
