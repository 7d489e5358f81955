# Shared by the command-line tests; sourced with the tool's path as $1.
# Provides $cli, a scratch folder $tmp (removed on exit), lauf (runs the tool, leaving stdout in
# $aus, stderr in $err and the exit code in $rc), pruefe NAME RESULT (records a failure unless
# RESULT is 0) and $fehler (1 once anything failed).
set -uo pipefail
cli=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0

lauf() {
    "$cli" "$@" >"$tmp/aus" 2>"$tmp/err"
    rc=$?
    aus=$(cat "$tmp/aus")
    err=$(cat "$tmp/err")
}
pruefe() {
    if [ "$2" -ne 0 ]; then
        echo "FAILED: $1 (rc=$rc)"
        echo "  stdout: $aus"
        echo "  stderr: $err"
        fehler=1
    fi
}
