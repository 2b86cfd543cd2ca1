# Sourced by the scripts that time their steps: `step NAME COMMAND...` runs the command and
# prints how long it took, on the clock and in processor time (what a machine with fewer
# cores would need, divided by its cores).

# Seconds of processor time used so far by the commands this shell ran and waited for.
cpu_seconds() {
  local fields
  read -ra fields < <(sed 's/.*) //' "/proc/$$/stat")
  echo $(((fields[13] + fields[14]) / $(getconf CLK_TCK)))
}

step() {
  local name=$1 started=$SECONDS cpu
  shift
  cpu=$(cpu_seconds)
  echo "== $name =="
  "$@"
  echo "== $name: $((SECONDS - started)) s, $(($(cpu_seconds) - cpu)) s of processor time =="
}
