#!/usr/bin/python3
"""Offline checks of the collection corvane.printers.

  check_collection.py SOURCE_DIR

Builds the collection tarball and installs it into a scratch folder as a
user would, then checks that every module's documentation loads with
ansible-doc and documents exactly the options of its argument spec, that the
examples are YAML, that pyflakes, pycodestyle and yamllint find nothing, and
that a corvanectl without the right interface level is refused with a clear
message (a stand-in corvanectl; no network).
"""

import importlib
import json
import os
import subprocess
import sys
import tempfile

import yaml

SOURCE = os.path.abspath(sys.argv[1])
COLLECTION = os.path.join(SOURCE, 'ansible')
faults = []


def fault(text):
    faults.append(text)
    print('FAIL: ' + text)


def run(args, env=None, cwd=None):
    return subprocess.run(args, capture_output=True, text=True, env=env, cwd=cwd)


class SpecCaught(Exception):
    pass


def argument_spec_of(name):
    """The argument spec and options a module hands to AnsibleModule, caught
    before the module does anything."""
    import ansible.module_utils.basic as basic
    caught = {}

    class Catcher(object):
        def __init__(self, argument_spec, **kwargs):
            caught['spec'] = argument_spec
            caught['kwargs'] = kwargs
            raise SpecCaught()

    real = basic.AnsibleModule
    basic.AnsibleModule = Catcher
    # Arguments of no task, for a module that reads them before AnsibleModule.
    basic._ANSIBLE_ARGS = b'{"ANSIBLE_MODULE_ARGS": {}}'
    try:
        module = importlib.import_module('ansible_collections.corvane.printers.plugins.modules.' + name)
        try:
            module.main()
        except SpecCaught:
            pass
    finally:
        basic.AnsibleModule = real
    return caught['spec'], caught['kwargs']


def compare_options(module, documented, spec):
    if sorted(documented) != sorted(spec):
        fault('%s: documented options %s, argument spec %s' % (module, sorted(documented), sorted(spec)))
        return
    for name, s in spec.items():
        d = documented[name]
        expected = {
            'type': s.get('type', 'str'),
            'required': s.get('required', False),
            'default': s.get('default'),
            'choices': s.get('choices'),
            'elements': s.get('elements'),
        }
        got = {
            'type': d.get('type', 'str'),
            'required': d.get('required', False),
            'default': d.get('default'),
            'choices': d.get('choices'),
            'elements': d.get('elements'),
        }
        # An empty dict default reads back as {} either way.
        for key in expected:
            if expected[key] != got[key]:
                fault('%s: option %s: %s is %r in the argument spec but %r in the documentation'
                      % (module, name, key, expected[key], got[key]))
        if not d.get('description'):
            fault('%s: option %s has no description' % (module, name))


def check_modules(env, installed):
    sys.path.insert(0, installed)
    modules = sorted(f[:-3] for f in os.listdir(os.path.join(COLLECTION, 'plugins', 'modules'))
                     if f.endswith('.py') and not f.startswith('_'))
    if sorted(modules) != ['printer', 'printer_facts', 'wlan']:
        fault('modules found: %s' % modules)
    listed = run(['ansible-doc', '-l', 'corvane.printers'], env=env)
    for module in modules:
        if 'corvane.printers.' + module not in listed.stdout:
            fault('ansible-doc -l does not list %s: %s' % (module, listed.stdout + listed.stderr))
        shown = run(['ansible-doc', 'corvane.printers.' + module], env=env)
        if shown.returncode != 0 or 'ERROR' in shown.stderr:
            fault('ansible-doc %s: %s' % (module, shown.stderr.strip()))
            continue
        doc = json.loads(run(['ansible-doc', '--json', 'corvane.printers.' + module], env=env).stdout)
        entry = doc['corvane.printers.' + module]
        spec, kwargs = argument_spec_of(module)
        compare_options(module, entry['doc'].get('options', {}), spec)
        if not kwargs.get('supports_check_mode'):
            fault('%s does not support check mode' % module)
        try:
            examples = yaml.safe_load(entry.get('examples') or '')
            if not isinstance(examples, list) or not examples:
                fault('%s: EXAMPLES is not a list of tasks' % module)
            for task in examples or []:
                used = [k for k in task if k.startswith('corvane.printers.')]
                if used and used != ['corvane.printers.' + module]:
                    continue
                for option in (task.get('corvane.printers.' + module) or {}):
                    if option not in spec:
                        fault('%s: an example uses the unknown option %s' % (module, option))
        except yaml.YAMLError as e:
            fault('%s: EXAMPLES is not YAML: %s' % (module, e))
        if not isinstance(entry.get('return'), dict) or not entry['return']:
            fault('%s: RETURN is empty or not YAML' % module)
        # Secrets are never logged.
        for name, s in spec.items():
            if any(word in name for word in ('key', 'password', 'pin', 'community')) and not s.get('no_log'):
                fault('%s: option %s is a secret but not no_log' % (module, name))


def check_lint():
    python = []
    for top in (COLLECTION, os.path.join(SOURCE, 'tests', 'ansible')):
        for root, _, files in os.walk(top):
            python += [os.path.join(root, f) for f in files if f.endswith('.py')]
    flakes = run([sys.executable, '-m', 'pyflakes'] + python)
    if flakes.returncode != 0:
        fault('pyflakes:\n' + flakes.stdout + flakes.stderr)
    # The settings of ansible-test's own pep8 check: documentation blocks
    # come before a module's imports.
    style = run(['pycodestyle', '--max-line-length=160', '--ignore=E402,W503,W504,E741'] + python)
    if style.returncode != 0:
        fault('pycodestyle:\n' + style.stdout + style.stderr)
    lint = run(['yamllint', '-s', '-c', os.path.join(COLLECTION, '.yamllint'), COLLECTION])
    if lint.returncode != 0:
        fault('yamllint:\n' + lint.stdout + lint.stderr)


def check_refusals(env, scratch):
    """A corvanectl that is too old, or too new, is refused with a message
    that says so; nothing else runs."""
    cases = [
        ('old', 'echo "corvanectl 1.0.0.0"', 'too old for the collection corvane.printers'),
        ('newer', 'echo \'{"version": "9.0.0.0", "interface": 3}\'', 'newer than this collection'),
        ('older level', 'echo \'{"version": "1.0.1.0", "interface": 1}\'', 'too old for the collection'),
    ]
    for name, answer, expected in cases:
        fake = os.path.join(scratch, 'corvanectl-' + name.replace(' ', '-'))
        calls = fake + '.calls'
        with open(fake, 'w') as f:
            f.write('#!/bin/sh\necho "$*" >> %s\n%s\n' % (calls, answer))
        os.chmod(fake, 0o755)
        for module, extra in (('printer_facts', ''), ('printer', ' mac=02:C0:01:00:00:00 port=9101'),
                              ('wlan', ' serial=/nonexistent settings={"byPortNumber":9100}')):
            result = run(['ansible', 'localhost', '-c', 'local', '-m', 'corvane.printers.' + module,
                          '-a', 'corvanectl_path=%s%s' % (fake, extra)], env=env)
            if result.returncode == 0 or expected not in result.stdout:
                fault('%s with a %s corvanectl: %s' % (module, name, result.stdout + result.stderr))
        with open(calls) as f:
            asked = [line.strip() for line in f]
        if set(asked) != {'--version --json'}:
            fault('a %s corvanectl was asked more than its version: %s' % (name, asked))
    missing = run(['ansible', 'localhost', '-c', 'local', '-m', 'corvane.printers.printer_facts',
                   '-a', 'corvanectl_path=corvanectl-not-installed'], env=env)
    if missing.returncode == 0 or 'was not found on the managed host' not in missing.stdout:
        fault('a missing corvanectl: %s' % (missing.stdout + missing.stderr))


def check_filters():
    """The CSV filters: a batch file as set --batch reads it, and a fleet
    inventory whose texts read back whole."""
    import csv
    import io
    from ansible.errors import AnsibleFilterError
    filters = importlib.import_module('ansible_collections.corvane.printers.plugins.filter.printers')
    text = ('\ufeffMAC, Dhcp ,ip,subnet,gateway,port,inactivity,name\r\n'
            '00:1A:2B:3C:4D:5E,no,10.0.4.21,255.255.255.0,10.0.4.1,9100,300,"Lager Süd, Tor 3"\r\n'
            ',,,,,,,\r\n'
            '00-1a-2b-3c-4d-5f, ,,,, 9101 ,,\n'
            '00:1A:2B:3C:4D:60,YES,,,,,,\n')
    expected = [
        {'mac': '00:1A:2B:3C:4D:5E', 'dhcp': False, 'ip': '10.0.4.21', 'mask': '255.255.255.0',
         'gateway': '10.0.4.1', 'port': 9100, 'inactivity': 300, 'name': 'Lager Süd, Tor 3'},
        {'mac': '00-1a-2b-3c-4d-5f', 'port': 9101},
        {'mac': '00:1A:2B:3C:4D:60', 'dhcp': True},
    ]
    got = filters.batch_csv(text)
    if got != expected:
        fault('batch_csv read %r' % got)
    refused = [
        ('mac,colour\n1,2\n', 'unknown column'),
        ('mac,port,Port\n', 'given twice'),
        ('ip,port\n', 'no mac column'),
        ('', 'empty'),
        ('mac,dhcp\nx,maybe\n', 'line 2: dhcp takes yes or no'),
        ('mac,port\nx,9100\ny,91o0\n', 'line 3: port takes a whole number'),
        ('mac,port\n,9100\n', 'line 2 has no MAC address'),
        ('mac,port\nx,9100,7\n', 'more cells than the header'),
    ]
    for bad, message in refused:
        try:
            filters.batch_csv(bad)
            fault('batch_csv took %r' % bad)
        except AnsibleFilterError as e:
            if message not in str(e):
                fault('batch_csv on %r: %s' % (bad, e))
    sites = [
        {'inventory_hostname': 'shop-1', 'corvane_printers': [
            {'mac': '02:C0:01:00:00:00', 'ip': '10.0.0.5', 'type': 'wired', 'name': '', 'firmware': '2.14'},
            {'mac': '02:C0:01:01:00:00', 'ip': '10.0.0.6', 'type': 'wireless', 'name': ' a "b",\nc ',
             'firmware': '3.0'}]},
        {'inventory_hostname': 'shop-2', 'corvane_printers': []},
        {'inventory_hostname': 'shop-3'},
    ]
    fleet = filters.fleet_csv(sites + [{'inventory_hostname': 'shop-4', 'corvane_site_searched': True},
                                       {'inventory_hostname': 'shop-5', 'corvane_site_status': 'failed: no network'}])
    if not fleet.startswith('site,mac,address,type,name,firmware,status\r\n'):
        fault('fleet_csv header: %r' % fleet)
    rows = list(csv.reader(io.StringIO(fleet, newline='')))
    # Every site has a line: the empty, the unsearched, the unreachable and
    # the failed ones say so.
    if rows[1:] != [['shop-1', '02:C0:01:00:00:00', '10.0.0.5', 'wired', '', '2.14', 'ok'],
                    ['shop-1', '02:C0:01:01:00:00', '10.0.0.6', 'wireless', ' a "b",\nc ', '3.0', 'ok'],
                    ['shop-2', '', '', '', '', '', 'no printers'],
                    ['shop-3', '', '', '', '', '', 'not searched'],
                    ['shop-4', '', '', '', '', '', 'unreachable'],
                    ['shop-5', '', '', '', '', '', 'failed: no network']]:
        fault('fleet_csv rows read back as %r' % rows)


def check_filter_docs(env):
    listed = run(['ansible-doc', '-t', 'filter', '-l', 'corvane.printers'], env=env)
    for name in ('batch_csv', 'fleet_csv', 'fleet_json', 'run_report', 'report_csv'):
        line = [entry for entry in listed.stdout.splitlines() if 'corvane.printers.' + name in entry]
        if not line or 'UNDOCUMENTED' in line[0]:
            fault('ansible-doc -t filter -l: %s is not documented: %s' % (name, listed.stdout + listed.stderr))
        shown = run(['ansible-doc', '-t', 'filter', 'corvane.printers.' + name], env=env)
        if shown.returncode != 0 or 'ERROR' in shown.stderr:
            fault('ansible-doc -t filter %s: %s' % (name, shown.stderr.strip()))


def check_plugin_docs(env):
    """The inventory plugin and the role document themselves too."""
    shown = run(['ansible-doc', '-t', 'inventory', 'corvane.printers.fleet'], env=env)
    if shown.returncode != 0 or 'ERROR' in shown.stderr or 'fleet_file' not in shown.stdout:
        fault('ansible-doc -t inventory corvane.printers.fleet: %s' % (shown.stdout + shown.stderr))
    role = run(['ansible-doc', '-t', 'role', 'corvane.printers.site_printers'], env=env)
    if role.returncode != 0 or 'ENTRY POINT: report' not in role.stdout:
        fault('ansible-doc -t role corvane.printers.site_printers: %s' % (role.stdout + role.stderr))
    readme = yaml.safe_load(open(os.path.join(COLLECTION, 'galaxy.yml')))['readme']
    if not os.path.isfile(os.path.join(COLLECTION, readme)):
        fault('galaxy.yml names the readme %s, which the collection does not hold' % readme)


def check_field_list():
    """The collection's list of WLAN fields is the record's."""
    import re
    fields = importlib.import_module('ansible_collections.corvane.printers.plugins.module_utils.corvanectl')
    with open(os.path.join(SOURCE, 'wlan_protocol', 'WlanRecords.cpp')) as f:
        record = re.findall(r'^\s*FIELD\((\w+), \w+, (true|false)', f.read(), re.M)
    if list(fields.WLAN_FIELDS) != [name for name, _ in record]:
        fault('WLAN_FIELDS %s differ from the record\'s fields %s' % (fields.WLAN_FIELDS, record))
    if sorted(fields.SECRET_FIELDS) != sorted(name for name, secret in record if secret == 'true'):
        fault('SECRET_FIELDS differ from the record\'s secret fields')


# A stand-in corvanectl of interface level 2 whose answers a scenario sets:
# it records its arguments and standard input.
FAKE = r'''#!/usr/bin/python3
import json, sys, time
args = sys.argv[1:]
data = sys.stdin.read()
with open(%(calls)r, 'a') as f:
    f.write(json.dumps({'args': args, 'stdin': data}) + '\n')
if args == ['--version', '--json']:
    print(json.dumps({'version': '1.0.1.0', 'interface': 2}))
    sys.exit(0)
scenario = %(scenario)r
if args[0] == 'discover':
    if scenario == 'hang':
        time.sleep(60)
    print(json.dumps([{'mac': '02:C0:01:00:00:00', 'type': 'wired', 'ip': '10.0.0.5', 'subnet': '255.255.255.0',
                       'gateway': '10.0.0.1', 'port': 9100, 'dhcp': False, 'inactivity': 300, 'name': ''}]))
    sys.exit(0)
if args[0] == 'set':
    print(json.dumps({'changed': True, 'sent': '--check' not in args, 'confirmed': scenario != 'unconfirmed',
                      'sends': 2 if scenario == 'unconfirmed' else 1, 'interfaceAddress': '10.0.0.1'}))
    sys.exit(5 if scenario == 'unconfirmed' and '--check' not in args else 0)
if args[:2] == ['wlan', 'write'] and '--dry-run' in args:
    notes = ["byPortNumber: '80' was taken as '9100'"] if scenario == 'replaced' else []
    print(json.dumps({'notes': notes, 'before': {'byPortNumber': '9100', 'byPSK_Key': 'old-key-1'},
                      'after': {'byPortNumber': '9101', 'byPSK_Key': 'new-key-1'}, 'secrets': ['byPSK_Key']}))
    sys.exit(0)
print('written')
'''


def scenario(env, scratch, name, module, args, check=False, verbose=False):
    """Runs a module against the stand-in; its result, its calls, and what
    the run printed and logged."""
    fake = os.path.join(scratch, 'fake-' + name)
    calls = fake + '.calls'
    with open(fake, 'w') as f:
        f.write(FAKE % {'calls': calls, 'scenario': name})
    os.chmod(fake, 0o755)
    args = dict(args, corvanectl_path=fake)
    log = fake + '.log'
    run_env = dict(env, ANSIBLE_LOG_PATH=log)
    command = ['ansible', 'localhost', '-c', 'local', '-m', 'corvane.printers.' + module, '-a', json.dumps(args)]
    if check:
        command.append('--check')
    if verbose:
        command.append('-vvv')
    result = run(command, env=run_env)
    asked = []
    if os.path.exists(calls):
        with open(calls) as f:
            asked = [json.loads(line) for line in f]
    logged = open(log).read() if os.path.exists(log) else ''
    return result, asked, result.stdout + result.stderr + logged


def check_behaviour(env, scratch):
    """What a playbook relies on: failures that fail, messages in its own
    terms, and secrets that never show."""
    mac = '02:C0:01:00:00:00'
    # Malformed values and a wish list with one address twice: refused
    # before corvanectl runs at all.
    refused = [
        ('bad-mac', {'mac': '02:C0:01:00:00', 'port': 9101}, 'is not a MAC address'),
        ('bad-ip', {'mac': mac, 'dhcp': False, 'ip': '10.0.0.300'}, 'is not an IPv4 address'),
        ('bad-mask', {'mac': mac, 'dhcp': False, 'mask': '255.0.255.0'}, '`force: true` sends it anyway'),
        ('dhcp-and-ip', {'mac': mac, 'dhcp': True, 'ip': '10.0.0.7'}, 'need manual addressing: `dhcp: false`'),
        ('shared-address', {'mac': mac, 'ip': '10.0.0.9', 'dhcp': False,
                            'desired': [{'mac': mac, 'ip': '10.0.0.9'}, {'mac': '02:C0:01:00:00:01', 'ip': '10.0.0.9'}]},
         'one address to several printers'),
    ]
    for name, args, message in refused:
        for check in (False, True):
            result, asked, shown = scenario(env, scratch, name, 'printer', args, check=check)
            if result.returncode == 0 or message not in shown:
                fault('printer %s%s: %s' % (name, ' (check mode)' if check else '', shown))
            if asked:
                fault('printer %s: corvanectl ran: %s' % (name, asked))

    result, _, shown = scenario(env, scratch, 'unconfirmed', 'printer', {'mac': mac, 'port': 9101})
    if result.returncode == 0 or 'did not confirm' not in shown or 'accept_unconfirmed: true' not in shown:
        fault('an unconfirmed setting: %s' % shown)
    result, _, shown = scenario(env, scratch, 'unconfirmed', 'printer',
                                {'mac': mac, 'port': 9101, 'accept_unconfirmed': True})
    if result.returncode != 0 or '"confirmed": false' not in shown:
        fault('an unconfirmed setting with accept_unconfirmed: %s' % shown)

    result, _, shown = scenario(env, scratch, 'hang', 'printer_facts', {'timeout': 2})
    if result.returncode == 0 or 'did not end within 2 s' not in shown:
        fault('a corvanectl that hangs: %s' % shown)

    wrong = run(['ansible', 'localhost', '-c', 'local', '-m', 'corvane.printers.printer_facts',
                 '-a', 'corvanectl_path=/nonexistent/bin/corvanectl'], env=env)
    if wrong.returncode == 0 or 'corvanectl_path: /nonexistent/bin/corvanectl does not exist' not in wrong.stdout:
        fault('a wrong corvanectl_path: %s' % (wrong.stdout + wrong.stderr))

    # WLAN: secrets go on standard input, never the command line; a value
    # the page replaces fails; a secret anywhere in settings never shows.
    wlan = {'serial': '/dev/pts/99', 'settings': {'byPortNumber': 9101}, 'psk_key': 'Stdin-Only-77'}
    result, asked, shown = scenario(env, scratch, 'written', 'wlan', wlan, verbose=True)
    if result.returncode != 0:
        fault('wlan write: %s' % shown)
    if any('Stdin-Only-77' in a for call in asked for a in call['args']):
        fault('a secret stood on corvanectl\'s command line: %s' % asked)
    if not any('byPSK_Key=Stdin-Only-77' in call['stdin'] and '--set-from' in call['args'] for call in asked):
        fault('the secret did not reach corvanectl on standard input: %s' % asked)
    for secret in ('Stdin-Only-77', 'old-key-1', 'new-key-1'):
        if secret in shown:
            fault('wlan: %s shows at -vvv or in the log' % secret)
    result, asked, shown = scenario(env, scratch, 'replaced', 'wlan', dict(wlan, settings={'byPortNumber': 80}))
    if result.returncode == 0 or "byPortNumber: '80' was taken as '9100'" not in shown:
        fault('a value the page replaces: %s' % shown)
    if any('--dry-run' not in call['args'] for call in asked if call['args'][:2] == ['wlan', 'write']):
        fault('a value the page replaces was written: %s' % asked)
    sneaky = [
        ('key-with-value', {'byPSK_Key=Sneaky456': 'x'}, 'holds an equals sign or a control character'),
        ('secret-field', {'byPSK_Key': 'Sneaky456'}, 'is a secret: give it as the option psk_key'),
        ('control-character', {'bySSID\nSneaky456': 'x'}, 'holds an equals sign or a control character'),
        ('unknown-field', {'byPortNumbr': 'Sneaky456'}, "'byPortNumbr' is not a field"),
    ]
    for name, settings, message in sneaky:
        result, asked, shown = scenario(env, scratch, name, 'wlan', {'serial': '/dev/pts/99', 'settings': settings},
                                        verbose=True)
        if result.returncode == 0 or message not in shown:
            fault('wlan settings %s: %s' % (name, shown))
        if name != 'unknown-field' and 'Sneaky456' in shown:
            fault('wlan settings %s: the value shows at -vvv or in the log' % name)
        if asked:
            fault('wlan settings %s: corvanectl ran: %s' % (name, asked))


def check_version():
    galaxy = yaml.safe_load(open(os.path.join(COLLECTION, 'galaxy.yml')))
    with open(os.path.join(SOURCE, 'CMakeLists.txt')) as f:
        for line in f:
            if line.startswith('project('):
                version = line.split('VERSION')[1].split()[0]
    if '.'.join(version.split('.')[:3]) != galaxy['version']:
        fault('galaxy.yml has version %s, the project %s' % (galaxy['version'], version))


def main():
    with tempfile.TemporaryDirectory(prefix='cvans-doc.') as scratch:
        env = dict(os.environ)
        env.update(ANSIBLE_COLLECTIONS_PATH=os.path.join(scratch, 'collections'), ANSIBLE_LOCAL_TEMP=scratch,
                   ANSIBLE_REMOTE_TEMP=scratch, HOME=scratch, ANSIBLE_NOCOLOR='1',
                   ANSIBLE_PYTHON_INTERPRETER=sys.executable, ANSIBLE_CONFIG=os.path.join(scratch, 'none.cfg'))
        built = run(['ansible-galaxy', 'collection', 'build', COLLECTION, '--output-path', scratch], env=env)
        if built.returncode != 0:
            fault('ansible-galaxy collection build: ' + built.stdout + built.stderr)
            return 1
        tarball = [f for f in os.listdir(scratch) if f.endswith('.tar.gz')][0]
        installed = os.path.join(scratch, 'collections')
        inst = run(['ansible-galaxy', 'collection', 'install', '--offline', '-p', installed, os.path.join(scratch, tarball)],
                   env=env)
        if inst.returncode != 0:
            fault('ansible-galaxy collection install: ' + inst.stdout + inst.stderr)
            return 1
        check_version()
        check_modules(env, installed)
        check_filters()
        check_filter_docs(env)
        check_plugin_docs(env)
        check_field_list()
        check_lint()
        check_refusals(env, scratch)
        check_behaviour(env, scratch)
    print('%d fault(s)' % len(faults))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
