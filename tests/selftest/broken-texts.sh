#!/usr/bin/env bash
# usage: broken-texts.sh BUILD_FOLDER
# Installs the game as a packager would, and breaks its texts in copies of what was installed: the self-tests that run
# there must fail and name the term, and pass on the tree as it was installed.
set -uo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
installed=$work/installed
cmake --install "$build" --prefix "$installed" >/dev/null &&
    cmake --install "$build" --prefix "$installed" --component selftest >/dev/null || exit 1
samples=$installed/share/lumaro/assets/samples
cd "$work"
failures=0

# selftest TREE TOOL: its output in $work/said.txt, and its status.
selftest() {
    "$1/bin/lumaro-selftest" "$2" --offscreen --size 640x480 --camera "$samples/first-program.png" \
        >"$work/said.txt" 2>&1
}

for tool in AlwaysPassTest VisualiserBlocksTexturesTest; do
    selftest "$installed" "$tool" || {
        echo "$tool fails on the tree as it was installed: $(tail -5 "$work/said.txt")" >&2
        failures=$((failures + 1))
    }
done

# LANGUAGE KEY TEXT: the term as the break leaves it.
breaks=(
    "Polish|MainMenu/Settings|Settings"
    "Polish|Level/Popup/Title_lose|Oops!"
    "Arabic (U.A.E.)|MainMenu/Play|"
    "Arabic (U.A.E.)|Blocks/Title/Step|"
)
for one in "${breaks[@]}"; do
    IFS='|' read -r language key text <<<"$one"
    broken=$work/broken
    rm -rf "$broken"
    cp -a "$installed" "$broken"
    file=$broken/share/lumaro/assets/texts/$language.txt
    grep -q "^$key = " "$file" || {
        echo "$language has no $key to break" >&2
        exit 1
    }
    awk -v key="$key" -v text="$text" 'index($0, key " = ") == 1 { $0 = key " = " text } { print }' "$file" >"$file.new" &&
        mv "$file.new" "$file"
    for tool in AlwaysPassTest VisualiserBlocksTexturesTest screenshots; do
        if selftest "$broken" "$tool"; then
            echo "$tool passes with $language $key as \"$text\"" >&2
            failures=$((failures + 1))
        elif ! grep -qF "\"$key\"" "$work/said.txt"; then
            echo "$tool fails with $language $key as \"$text\", but does not name it: $(tail -3 "$work/said.txt")" >&2
            failures=$((failures + 1))
        fi
    done
done

echo "$failures faults"
((failures == 0))
