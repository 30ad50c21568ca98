#!/usr/bin/env bash
# usage: every-tool.sh SOURCE_FOLDER PROGRAM_FOLDER
set -uo pipefail
source=$(readlink -f "$1")
programs=$(readlink -f "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export QT_QPA_PLATFORM=offscreen
touch "$work/before"

tools=()
for program in "$programs"/*; do
    [[ -x $program && $(basename "$program") != test-* ]] && tools+=("$program")
done
while IFS= read -r tool; do tools+=("$tool"); done < <(find "$source/tools" -type f -perm -u+x | sort)

failures=0
fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

for tool in "${tools[@]}"; do
    name=${tool#"$source"/}
    name=${name#"$programs"/}
    if ! "$tool" --help >help.txt 2>help-errors.txt; then
        fail "$name --help fails: $(head -3 help-errors.txt)"
    elif ! grep -qi usage help.txt; then
        fail "$name --help gives no usage: $(head -3 help.txt)"
    fi
    # No tool that is asked something odd should start its work; one that waits for input must not hang.
    "$tool" --no-such-option </dev/null >odd.txt 2>odd-errors.txt
    status=$?
    if ((status == 0)); then
        fail "$name takes --no-such-option"
    elif ! grep -q -- --no-such-option odd-errors.txt; then
        fail "$name does not name the option that it refuses: $(head -3 odd-errors.txt)"
    fi
done

# Nothing of the sources may have changed, but what a build or a test writes under build/.
changed=$(find "$source" \( -path "$source/build" -o -path "$source/.git" -o -path "$programs" \) -prune -o \
    -newer "$work/before" -print)
[[ -z $changed ]] || fail "The tools wrote into the sources: $changed"

echo "${#tools[@]} tools tried, $failures faults"
((failures == 0))
