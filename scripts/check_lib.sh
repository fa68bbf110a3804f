# Shared by the scripts that check the real game (smoke, suspend, backlog, package):
# PASS and FAIL lines with a count of failures, and a bounded wait. Sourced, not run.

failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Polls a command every 0.2 s until it succeeds or `seconds` pass.
wait_for() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.2
  done
}
