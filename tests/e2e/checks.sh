# The end-to-end checks' one way to compare: source this, call check for each value, and end
# with `[ "$failures" -eq 0 ]`.
failures=0
check() {  # check <what> <expected> <actual>
  if [ "$2" == "$3" ]; then
    echo "ok: $1 = $3"
  else
    echo "FAILED: $1: expected '$2', got '$3'"
    failures=$((failures + 1))
  fi
}
