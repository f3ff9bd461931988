#!/usr/bin/env bash
# Builds every target in each of CMake's four build types with GCC and with
# Clang, warnings as errors: the presets gcc-debug to clang-minsizerel of
# CMakePresets.json, each in its own tree under build-types/. Goes on
# past a failed build and ends with a table of the results; exits 1 if any
# build failed. Heavy (eight full builds): run it at low priority, e.g.
#   nice -n 19 scripts/build-types.sh
# BUILD_TYPES and COMPILERS narrow the run: COMPILERS=clang scripts/build-types.sh
set -uo pipefail
cd "$(dirname "$0")/.."
source ./scripts/common.sh

jelk_install_packages "${JELK_BUILD_PACKAGES[@]}" clang
read -r -a types <<<"${BUILD_TYPES:-Debug Release RelWithDebInfo MinSizeRel}"
read -r -a compilers <<<"${COMPILERS:-gcc clang}"
jobs="${JOBS:-2}"
root=build-types
mkdir -p "$root"

results=()
failed=0
for compiler in "${compilers[@]}"; do
  for type in "${types[@]}"; do
    log="$root/$compiler-$type.log"
    start=$SECONDS
    preset="$compiler-${type,,}"
    if cmake --preset "$preset" >"$log" 2>&1 &&
      cmake --build --preset "$preset" -j "$jobs" >>"$log" 2>&1; then
      outcome=ok
    else
      outcome="FAILED (see $log)"
      failed=1
    fi
    # A warning that was not made an error still counts: the build is clean.
    warnings=$(grep -c 'warning:' "$log")
    if [ "$warnings" -gt 0 ] && [ "$outcome" = ok ]; then
      outcome="WARNINGS (see $log)"
      failed=1
    fi
    results+=("$(printf '%-6s %-15s %4ss  %s warnings  %s' "$compiler" "$type" \
      $((SECONDS - start)) "$warnings" "$outcome")")
    echo "${results[-1]}"
  done
done

echo
echo "compiler type            time  warnings  outcome"
printf '%s\n' "${results[@]}"
exit "$failed"
