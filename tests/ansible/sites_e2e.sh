#!/usr/bin/env bash
# Three shops from one desk: the collection corvane.printers driven by
# ansible-playbook from a control namespace over SSH into three isolated
# sites. Each site is its own pair of test namespaces (scripts/testnet) with
# simulated printers, and an sshd in the site's host namespace; the control
# namespace reaches each site host over its own routed /30 link, so no
# broadcast crosses from one site to another.
#
#   sites_e2e.sh SOURCE_DIR BIN_DIR     run the test (root)
#   sites_e2e.sh --down                 remove what a killed run left behind
#
# The sites are scripts/sitenet's (prefix cvans):
#   control  cvans-ctl    cvanscN 10.251.N.1/30
#   site N   cvansN-host  cvanssN 10.251.N.2/30 (sshd), cvansNh0 10.250.0.1/24
#            cvansN-printers  cvansNp0 10.250.0.2/24 (corvane-printer-sim --id N)
set -euo pipefail

control_ns=cvans-ctl
sites=(1 2 3)


down() { SITENET_PREFIX=cvans "$src/scripts/sitenet" down "${#sites[@]}"; }

if [ "${1:-}" = --down ]; then
  src=$(cd "$(dirname "$0")/../.." && pwd)
  down
  exit 0
fi

src=$(cd "$1" && pwd)
bin=$(cd "$2" && pwd)
[ "$(id -u)" = 0 ] || { echo "sites_e2e: needs root (network namespaces)"; exit 1; }
for tool in ansible-playbook ansible-galaxy /usr/sbin/sshd ssh-keygen; do
  command -v "$tool" >/dev/null || { echo "sites_e2e: $tool is missing (scripts/deps installs it)"; exit 1; }
done

tmp=$(mktemp -d /tmp/cvans.XXXXXX)
made_run_sshd=0
cleanup() {
  down
  if [ "$made_run_sshd" = 1 ]; then rmdir /run/sshd 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }
step() { echo "=== $*"; }

# --- the sites: printers and an sshd each ---------------------------------
[ -d /run/sshd ] || made_run_sshd=1
mkdir -p "$tmp/wlan-state"
SITENET_PREFIX=cvans "$src/scripts/sitenet" up "${#sites[@]}" "$tmp" "$bin" || fail "the sites did not come up"
ip netns exec cvans1-host "$bin/corvane-printer-sim" wlan --link "$tmp/wlan1" --state-dir "$tmp/wlan-state" \
  >/dev/null 2>&1 &

for _ in $(seq 100); do
  [ -e "$tmp/wlan1" ] && break
  sleep 0.1
done
[ -e "$tmp/wlan1" ] || fail "the WLAN module simulator did not come up"

# --- the control node: the collection, the inventory, the playbook ----------
cat >"$tmp/ansible.cfg" <<EOF
[defaults]
collections_path = $tmp/collections
local_tmp = $tmp/local
remote_tmp = $tmp/remote
forks = 10
host_key_checking = False
interpreter_python = /usr/bin/python3
private_key_file = $tmp/ssh/id_ed25519
retry_files_enabled = False
nocows = 1

[ssh_connection]
control_path_dir = $tmp/cp
ssh_args = -F /dev/null -o UserKnownHostsFile=$tmp/known_hosts -o StrictHostKeyChecking=no -o IdentitiesOnly=yes -o ControlMaster=auto -o ControlPersist=120s
pipelining = True
EOF

step "build and install the collection"
export ANSIBLE_CONFIG="$tmp/ansible.cfg"
ansible-galaxy collection build "$src/ansible" --output-path "$tmp" >/dev/null
ansible-galaxy collection install --offline -p "$tmp/collections" "$tmp"/corvane-printers-*.tar.gz >/dev/null

# The collection's own example playbook, with an inventory of the three sites.
make_inventory() { # DIR PORT_SHIFT
  local dir=$1 shift=$2
  mkdir -p "$dir/host_vars"
  cp "$src/ansible/examples/site.yml" "$dir/"
  cat >"$dir/hosts.ini" <<EOF
[sites]
site1 ansible_host=10.251.1.2
site2 ansible_host=10.251.2.2
site3 ansible_host=10.251.3.2

[sites:vars]
ansible_user=root
corvanectl_path=$bin/corvanectl
EOF
  cat >"$dir/host_vars/site1.yml" <<EOF
---
corvanectl_path: $tmp/argv-corvanectl
corvane_site_printers:
  - mac: "02:C0:01:00:00:00"
    port: $((9101 + shift))
    inactivity: 120
  - mac: "02:c0:01:01:00:00"
    name: "Lager Süd, Tor 3"
corvane_wlan:
  serial: $tmp/wlan1
  settings:
    byPortNumber: $((9105 + shift))
    bySystemName: SITE1-KASSE
  psk_key: "psk-$shift-not-for-logs"
EOF
  cat >"$dir/host_vars/site2.yml" <<EOF
---
corvane_site_batch: site2-printers.csv
EOF
  printf 'MAC,dhcp,ip,mask,gateway,port,inactivity,name\r\n02-c0-02-00-00-00,no,10.250.0.150,255.255.255.0,10.250.0.1,%d,60,\r\n02:C0:02:00:00:01,,,,,,30,\r\n' \
    $((9100 + shift)) >"$dir/site2-printers.csv"
  cat >"$dir/host_vars/site3.yml" <<EOF
---
corvane_site_printers:
  - mac: "02:C0:03:00:00:01"
    dhcp: false
    ip: 10.250.0.160
    mask: 255.255.255.0
    gateway: 10.250.0.1
    port: $((9102 + shift))
EOF
}
# Site 1's corvanectl notes every command line it is started with: no
# secret may ever stand on one, where the site PC's process list shows it.
cat >"$tmp/argv-corvanectl" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$tmp/argv.log"
exec "$bin/corvanectl" "\$@"
EOF
chmod 755 "$tmp/argv-corvanectl"
make_inventory "$tmp/run" 0
make_inventory "$tmp/check" 1

playbook() { # DIR LOG [ansible-playbook options]
  local dir=$1 log=$2
  shift 2
  (cd "$dir" && ip netns exec "$control_ns" env ANSIBLE_CONFIG="$tmp/ansible.cfg" HOME="$tmp" ANSIBLE_NOCOLOR=1 \
    ansible-playbook -i hosts.ini site.yml -e "fleet_inventory=$tmp/fleet.csv" "$@") >"$log" 2>&1
}
recap_changed() { # LOG HOST
  awk -v h="$2" '$1 == h && $2 == ":" { for (i = 3; i <= NF; i++) if ($i ~ /^changed=/) { sub("changed=", "", $i); print $i } }' "$1"
}
sets() { cat "$tmp"/events-* 2>/dev/null | grep -c '^SET' || true; }
sets_at() { grep -c '^SET' "$tmp/events-$1" 2>/dev/null || true; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
since_ms() { echo $(($(now_ms) - $1)); }
wlan_state() { md5sum "$tmp/wlan-state/config.bin" 2>/dev/null | cut -d' ' -f1; }

# --- first run: inventory and set up --------------------------------------
step "first run"
start=$(now_ms)
ANSIBLE_LOG_PATH="$tmp/run1.ansible.log" playbook "$tmp/run" "$tmp/run1.log" --diff -vvv \
  || { cat "$tmp/run1.log"; fail "the first run failed"; }
echo "first run: $(since_ms "$start") ms"
for n in "${sites[@]}"; do
  c=$(recap_changed "$tmp/run1.log" "site$n")
  [ "${c:-0}" -gt 0 ] || { cat "$tmp/run1.log"; fail "site$n: nothing changed on the first run"; }
  [ "$(sets_at "$n")" -gt 0 ] || fail "site$n: its simulator received no setting"
done
grep -q 'not-for-logs' "$tmp/run1.log" && fail "a WLAN secret appears in the playbook's output at -vvv"
grep -q 'not-for-logs' "$tmp/run1.ansible.log" && fail "a WLAN secret appears in ANSIBLE_LOG_PATH"
grep -q 'wlan write' "$tmp/argv.log" || fail "site 1's WLAN module was not written through the recording corvanectl"
grep -q 'not-for-logs' "$tmp/argv.log" && fail "a WLAN secret stood on corvanectl's command line"
[ -n "$(wlan_state)" ] || fail "the WLAN module was not written"

# The fleet inventory: every site lists exactly its own three printers, with
# the settings just made.
python3 - "$tmp/fleet.csv" <<'EOF' || fail "the fleet inventory is wrong"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))
assert rows[0] == ['site', 'mac', 'address', 'type', 'name', 'firmware', 'status'], rows[0]
by_site = {}
for site, mac, address, kind, name, firmware, status in rows[1:]:
    assert status == 'ok', (site, status)
    by_site.setdefault(site, {})[mac] = (address, kind, name, firmware)
assert sorted(by_site) == ['site1', 'site2', 'site3'], sorted(by_site)
for n in (1, 2, 3):
    macs = sorted(by_site['site%d' % n])
    assert macs == ['02:C0:%02d:00:00:00' % n, '02:C0:%02d:00:00:01' % n, '02:C0:%02d:01:00:00' % n], macs
assert by_site['site1']['02:C0:01:01:00:00'][2] == 'Lager Süd, Tor 3', by_site['site1']
assert by_site['site2']['02:C0:02:00:00:00'][0] == '10.250.0.150', by_site['site2']
assert by_site['site3']['02:C0:03:00:00:01'][0] == '10.250.0.160', by_site['site3']
assert all(v[3] for s in by_site.values() for v in s.values())
print('fleet inventory: %d printers at %d sites' % (len(rows) - 1, len(by_site)))
EOF

# The fleet file and the run report beside the fleet CSV; the printers as
# inventory hosts of the inventory plugin, grouped by site and type, run on
# their site's PC.
python3 - "$tmp/fleet-printers.json" "$tmp/run-report.json" <<'EOF' || fail "the fleet file or the run report is wrong"
import json, sys
fleet = json.load(open(sys.argv[1]))
assert fleet['format'] == 1
assert [s['site'] for s in fleet['sites']] == ['site1', 'site2', 'site3'], fleet['sites']
assert all(s['status'] == 'ok' and len(s['printers']) == 3 for s in fleet['sites'])
assert fleet['sites'][1]['pc'] == {'address': '10.251.2.2', 'user': 'root', 'corvanectl_path': fleet['sites'][1]['pc']['corvanectl_path']}
report = json.load(open(sys.argv[2]))
rows = dict(((r['site'], r['mac']), r) for r in report)
assert len(report) == 5, report
port = rows[('site1', '02:C0:01:00:00:00')]
assert port['reached'] and port['sent'] and port['confirmed'] and not port['failed'], port
assert port['before']['port'] != port['after']['port'] and port['after']['port'] == 9101, port
print('fleet file and run report: %d sites, %d rows' % (len(fleet['sites']), len(report)))
EOF
printf 'plugin: corvane.printers.fleet\nfleet_file: %s\n' "$tmp/fleet-printers.json" >"$tmp/run/printers.corvane_fleet.yml"
printf '[inventory]\nenable_plugins = corvane.printers.fleet, ini\n' >>"$tmp/ansible.cfg"
(cd "$tmp/run" && ANSIBLE_CONFIG="$tmp/ansible.cfg" HOME="$tmp" ansible-inventory -i printers.corvane_fleet.yml --list) \
  >"$tmp/inventory.json" 2>"$tmp/inventory.err" || { cat "$tmp/inventory.err"; fail "the inventory plugin failed"; }
python3 - "$tmp/inventory.json" <<'EOF' || fail "the inventory plugin's hosts or groups are wrong"
import json, sys
inv = json.load(open(sys.argv[1]))
assert sorted(inv['site2_wired']['hosts']) == ['site2_02c002000000', 'site2_02c002000001'], inv['site2_wired']
assert inv['site1_wireless']['hosts'] == ['site1_02c001010000'], inv['site1_wireless']
assert len(inv['wireless']['hosts']) == 3 and len(inv['corvane_printers']['hosts']) == 9
v = inv['_meta']['hostvars']['site3_02c003000001']
assert v['ansible_host'] == '10.251.3.2' and v['corvane_site'] == 'site3' and v['corvane_mac'] == '02:C0:03:00:00:01'
assert v['corvane_printer']['ip'] == '10.250.0.160', v
print('inventory plugin: %d printers' % len(inv['corvane_printers']['hosts']))
EOF
# A task on "the wired printers of site 2" runs on site 2's PC.
(cd "$tmp/run" && ip netns exec "$control_ns" env ANSIBLE_CONFIG="$tmp/ansible.cfg" HOME="$tmp" ANSIBLE_NOCOLOR=1 \
  ansible -i printers.corvane_fleet.yml site2_wired -m corvane.printers.printer -f 1 --check \
  -a 'mac={{ corvane_mac }} corvanectl_path={{ corvanectl_path }} inactivity=45') >"$tmp/plugin.log" 2>&1 \
  || { cat "$tmp/plugin.log"; fail "a task on the plugin's printer hosts failed"; }
[ "$(grep -c 'CHANGED' "$tmp/plugin.log")" = 2 ] || { cat "$tmp/plugin.log"; fail "the plugin's printer hosts did not each report their change"; }

# --- second run: nothing to change ---------------------------------------
step "second run"
before_sets=$(sets)
before_wlan=$(wlan_state)
start=$(now_ms)
playbook "$tmp/run" "$tmp/run2.log" || { cat "$tmp/run2.log"; fail "the second run failed"; }
echo "second run: $(since_ms "$start") ms"
for n in "${sites[@]}"; do
  c=$(recap_changed "$tmp/run2.log" "site$n")
  [ "$c" = 0 ] || { cat "$tmp/run2.log"; fail "site$n: the second run changed something"; }
done
[ "$(sets)" = "$before_sets" ] || fail "the second run sent settings"
[ "$(wlan_state)" = "$before_wlan" ] || fail "the second run wrote the WLAN module"

# --- check mode with other wishes: reported, nothing sent -----------------
step "check mode"
playbook "$tmp/check" "$tmp/check.log" --check --diff || { cat "$tmp/check.log"; fail "the check run failed"; }
for n in "${sites[@]}"; do
  c=$(recap_changed "$tmp/check.log" "site$n")
  [ "${c:-0}" -gt 0 ] || { cat "$tmp/check.log"; fail "site$n: check mode reported no change"; }
done
[ "$(sets)" = "$before_sets" ] || fail "check mode sent settings"
[ "$(wlan_state)" = "$before_wlan" ] || fail "check mode wrote the WLAN module"
grep -q 'not-for-logs' "$tmp/check.log" && fail "a WLAN secret appears in the check run's output"
grep -q '"port": 9102' "$tmp/check.log" || grep -q '+.*9102' "$tmp/check.log" \
  || { cat "$tmp/check.log"; fail "check mode's diff does not show the new port"; }

# --- a refusal fails the task with corvanectl's reason ---------------------
step "refusal"
if (cd "$tmp/run" && ip netns exec "$control_ns" env ANSIBLE_CONFIG="$tmp/ansible.cfg" HOME="$tmp" ANSIBLE_NOCOLOR=1 \
  ansible -i hosts.ini site2 -m corvane.printers.printer \
  -a "mac=02:C0:02:00:00:01 port=80 corvanectl_path=$bin/corvanectl") >"$tmp/refusal.log" 2>&1; then
  cat "$tmp/refusal.log"; fail "port 80 was accepted"
fi
grep -q 'reserved' "$tmp/refusal.log" || { cat "$tmp/refusal.log"; fail "the refusal does not give corvanectl's reason"; }
[ "$(sets)" = "$before_sets" ] || fail "the refused setting was sent"

# --- a site that cannot be reached is listed, and fails the run ----------
step "unreachable site"
mkdir -p "$tmp/dead"
cp -r "$tmp/run/." "$tmp/dead/"
printf '[sites]\nsite1 ansible_host=10.251.1.2\nsite9 ansible_host=10.251.9.2\n\n[sites:vars]\nansible_user=root\ncorvanectl_path=%s\n' \
  "$bin/corvanectl" >"$tmp/dead/hosts.ini"
if (cd "$tmp/dead" && ip netns exec "$control_ns" env ANSIBLE_CONFIG="$tmp/ansible.cfg" HOME="$tmp" ANSIBLE_NOCOLOR=1 \
  ansible-playbook -i hosts.ini site.yml --tags facts -e "fleet_inventory=$tmp/dead.csv") >"$tmp/dead.log" 2>&1; then
  cat "$tmp/dead.log"; fail "a run with an unreachable site passed"
fi
grep -q '^site9,,,,,,unreachable' "$tmp/dead.csv" || { cat "$tmp/dead.log" "$tmp/dead.csv"; fail "the unreachable site is not in the fleet file"; }
grep -q '^site1,02:C0:01:00:00:00,.*,ok' "$tmp/dead.csv" || { cat "$tmp/dead.csv"; fail "the reachable site is missing from the fleet file"; }

# --- the sites side by side: three searches against one -------------------
step "timing"
start=$(now_ms)
ip netns exec cvans1-host "$bin/corvanectl" discover --json >/dev/null
one=$(since_ms "$start")
start=$(now_ms)
playbook "$tmp/run" "$tmp/facts.log" --tags facts || { cat "$tmp/facts.log"; fail "the facts run failed"; }
three=$(since_ms "$start")
echo "one search: $one ms; facts of 3 sites in one playbook run: $three ms"

echo "PASS"
