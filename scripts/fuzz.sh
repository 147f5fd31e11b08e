#!/usr/bin/env bash
# Builds the fuzz targets of every reader of user files (and of the --inputs
# list of marvillons-batch) with libFuzzer,
# AddressSanitizer and UBSan (clang, straight from the sources each needs)
# and runs each for a bounded time on its own seed corpus. Fails on the first
# crash or broken invariant; the input that caused it is left in build/fuzz/.
#   FUZZ_SECONDS=60 bash scripts/fuzz.sh             every target, 60 s each
#   bash scripts/fuzz.sh lecture_texte_fuzz           one target
set -euo pipefail
cd "$(dirname "$0")/.."
cxx=${FUZZ_CXX:-clang++-14}
out=build/fuzz
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -Wall -Wextra -Isrc -Iapp/batch)
fuzz_flags=(-fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)

declare -A sources=(
  [wav_reader_fuzz]="src/wav/*.cpp src/engine/number_text.cpp"
  [lecture_texte_fuzz]="src/workbench/lecture_texte.cpp src/workbench/plage.cpp src/engine/number_text.cpp"
  [filtre_cb_fuzz]="src/workbench/filtre_cb_*.cpp src/workbench/coupure.cpp src/workbench/spectre_dessin.cpp src/workbench/plage.cpp src/plot/declarations.cpp src/engine/number_text.cpp src/engine/complexes_et_divers.cpp"
  [nombre_texte_fuzz]="src/engine/number_text.cpp"
  [format_nombre_fuzz]="src/engine/number_format.cpp src/engine/number_text.cpp"
  [liste_entrees_fuzz]="app/batch/liste_entrees.cpp app/batch/modele_nom.cpp"
)
declare -A longueur_max=(
  [wav_reader_fuzz]=4096 [lecture_texte_fuzz]=4096 [filtre_cb_fuzz]=4096
  [nombre_texte_fuzz]=256 [format_nombre_fuzz]=256 [liste_entrees_fuzz]=1024
)
cibles=("$@")
[ ${#cibles[@]} -eq 0 ] && cibles=(wav_reader_fuzz lecture_texte_fuzz filtre_cb_fuzz nombre_texte_fuzz format_nombre_fuzz
  liste_entrees_fuzz)

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
for cible in "${cibles[@]}"; do
  # shellcheck disable=SC2086 # the source lists are globs
  "$cxx" "${flags[@]}" "${fuzz_flags[@]}" -o "$out/$cible" "fuzz/$cible.cpp" ${sources[$cible]}
  mkdir -p "$corpus/$cible"
  if [ "$cible" = wav_reader_fuzz ]; then
    "$cxx" "${flags[@]}" -o "$out/wav_seeds" fuzz/wav_seeds.cpp src/wav/wave_octets.cpp
    "$out/wav_seeds" "$corpus/$cible"
  else
    cp "fuzz/seeds/${cible%_fuzz}"/* "$corpus/$cible/"
  fi
  echo "== $cible"
  "$out/$cible" -max_total_time="${FUZZ_SECONDS:-20}" -max_len="${longueur_max[$cible]}" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/$cible-" \
    "$corpus/$cible"
done
