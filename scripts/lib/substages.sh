# Sourced by the stage scripts of the test command (test-web.sh, test-windows.sh): `stage NAME`
# heads one step of the stage, `took WHAT` prints that step's time.
stage_start=$SECONDS
stage() {
  printf '\n--- %s\n' "$*"
  stage_start=$SECONDS
}
took() { echo "--- $1: $((SECONDS - stage_start)) s"; }
