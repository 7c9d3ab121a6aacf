#!/usr/bin/env bash
# The page in a real browser: packs the release archive of BUILD_DIR, unpacks it and serves its
# folder from a local static server on a free port, runs tests/web/page_test.py against it in
# headless Chromium, and stops the server. The expected answers come from the native
# command-line program (NATIVE_CLI, by default build/cli/zerocorda-cli of the source tree).
# The archive, the screenshots and the server's log stay in BUILD_DIR/web/test-artefacts.
#   test-web-page.sh BUILD_DIR
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
root=$(realpath "$(dirname "$0")/../..")
build=$(realpath "$1")
artefacts="$build/web/test-artefacts"
cli="${NATIVE_CLI:-$root/build/cli/zerocorda-cli}"
# Debian's python3-selenium belongs to the system's python, whatever python3 the PATH finds first.
python=/usr/bin/python3
for need in "$cli" /usr/bin/chromium /usr/bin/chromedriver; do
  if [ ! -e "$need" ]; then
    echo "$0: $need is missing" >&2
    exit 1
  fi
done
if ! "$cli" compare --help > /dev/null 2>&1; then
  echo "$0: $cli has no compare: build it with ZEROCORDA_CLI_EXTRAS on" >&2
  exit 1
fi
mkdir -p "$artefacts"
archive=$("$root/scripts/build-web-zip.sh" "$build" "$artefacts")
unpacked=$(mktemp -d)
"$python" -m zipfile -e "$archive" "$unpacked"
site=$(echo "$unpacked"/zerocorda-*-web)

# The example, the Italian comma and the error box's texts as the desktop's engine gives them.
example=(solve --choice 1 --a 0 --b 2 --c2 1 --c0 -2)
dot_json=$("$cli" "${example[@]}" --decimal-mark . --trace --json)
compare_json=$("$cli" compare --choice 1 --a 0 --b 2 --c2 1 --c0 -2 --decimal-mark . --json)
comma_json=$("$cli" "${example[@]}" --decimal-mark , --json)
invalid_text=$("$cli" solve --choice 1 --a abc --b 2 --c2 1 --c0 -2 --decimal-mark . 2>&1 >/dev/null || true)
point_text=$("$cli" solve --choice 1 --a 0.5 --b 2 --c2 1 --c0 -2 --decimal-mark , 2>&1 >/dev/null || true)
# A text that the message quotes whole, and one too long for the message.
quoted=$(head -c 4000 /dev/zero | tr '\0' 9)x
too_long=$(head -c 100000 /dev/zero | tr '\0' 9)x
quoted_error=$("$cli" solve --a "$quoted" --decimal-mark . 2>&1 >/dev/null || true)
too_long_error=$("$cli" solve --a "$too_long" --decimal-mark . 2>&1 >/dev/null || true)
"$python" - "$artefacts/expected.json" "$dot_json" "$comma_json" "$invalid_text" "$point_text" "$compare_json" \
  "$quoted" "$quoted_error" "$too_long" "$too_long_error" <<'PY'
import json, sys
out, dot, comma, invalid, point, compare, quoted, quoted_error, too_long, too_long_error = sys.argv[1:]
dot, comma, compare = json.loads(dot), json.loads(comma), json.loads(compare)
methods = [[m["method"], m["x"]["hex"] if m["x"] else "", m["shown"] or "-", str(m["cycles"]),
            "-" if m["evaluations"] is None else str(m["evaluations"]), "yes" if m["converged"] else "no"]
           for m in compare["methods"]]
rows = [[str(c["cycle"]), c["x"]["decimal"], c["fx"]["decimal"], c["correction"]["decimal"]]
        for c in dot["trace"]["cycles"]]
json.dump({"dot": {"x": dot["x"], "cycles": dot["cycles"]}, "trace_rows": rows,
           "comma": {"x": comma["x"], "cycles": comma["cycles"], "point_text_error": point},
           "invalid": {"a": "abc", "text": invalid}, "methods": methods,
           "long_texts": [[quoted, quoted_error], [too_long, too_long_error]]},
          open(out, "w"), ensure_ascii=False)
PY

port=$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
"$python" -m http.server "$port" --bind 127.0.0.1 --directory "$site" > "$artefacts/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$unpacked"' EXIT
for _ in $(seq 50); do
  if "$python" -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null; then break; fi
  sleep 0.1
done

ZC_URL="http://127.0.0.1:$port/" ZC_SITE="$site" ZC_LAYOUT="$root/ui/layout/form1_layout.h" \
  ZC_EXPECTED="$artefacts/expected.json" ZC_ARTEFACTS="$artefacts" \
  "$python" "$root/tests/web/page_test.py" && status=0 || status=$?

# The server saw only the page's own files.
if grep -E '"GET ' "$artefacts/server.log" | grep -vE '"GET /(|index\.html|page\.js|page\.css|zerocorda\.js|zerocorda\.wasm|fonts/LiberationSans-Bold\.ttf|favicon\.svg) HTTP'; then
  echo "$0: the page asked for files it does not ship (above)" >&2
  status=1
fi
echo "screenshots: $artefacts/web-page.png $artefacts/web-page-error.png $artefacts/web-page-italian-error.png"
exit $status
