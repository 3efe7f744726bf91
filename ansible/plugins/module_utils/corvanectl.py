# -*- coding: utf-8 -*-
# Running corvanectl on the managed host and reading its JSON.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import json
import os
import re
import signal
import subprocess

# The level of corvanectl's machine-readable output these modules read
# (`corvanectl --version --json` reports it). A corvanectl without it, or
# with another level, is refused before anything else runs. Level 2 reads
# WLAN changes from standard input (`wlan write --set-from -`), which is how
# every secret reaches it.
INTERFACE_LEVEL = 2

# The fields of the WLAN configuration record, as `corvanectl wlan read
# --json` names them.
WLAN_FIELDS = (
    'bySystemName', 'byNetworkMode', 'byIPConfigMode', 'byIP', 'bySubnetMask', 'byGateway', 'bySSID',
    'byAuthentication', 'byEncryption', 'byWEP_Key0', 'byPSK_Key', 'byAdhocChannel', 'byEAPMode', 'szEAP_Id',
    'szEAP_Password', 'byP2P_PinCode', 'byP2P_Channel', 'byUserName', 'byUserPassword', 'byPortNumber',
    'byWebSSL', 'byTelnet', 'byFTP', 'bySNMP', 'bySNMPSetCommunity', 'bySNMPGetCommunity',
    'bySNMPTrapCommunity', 'byTrapIP', 'byIncativityTime', 'byRFMode',
)

# WLAN record fields that hold passwords, keys and the PIN.
SECRET_FIELDS = (
    'byPSK_Key', 'byWEP_Key0', 'szEAP_Password', 'byP2P_PinCode',
    'byUserPassword', 'bySNMPSetCommunity',
)

MASK = '********'

# How long a corvanectl may run before the module ends it, unless the task
# says otherwise: a search takes about 2.5 s, a WLAN write at 2400 baud a
# minute at worst.
DEFAULT_TIMEOUT = 300

_MAC = re.compile(r'^[0-9A-Fa-f]{2}([:-][0-9A-Fa-f]{2}){5}$')


def normal_mac(text):
    """A MAC address in the form corvanectl prints: upper case, colons."""
    return text.strip().upper().replace('-', ':')


def mac_fault(text):
    """Why a text is not a MAC address, or None."""
    if not _MAC.match(text.strip()):
        return '%r is not a MAC address (six two-digit hexadecimal numbers joined by : or -)' % text
    return None


def ipv4_fault(text):
    """Why a text is not a dotted IPv4 address, or None."""
    parts = text.strip().split('.')
    if len(parts) != 4 or not all(p.isdigit() and len(p) <= 3 and int(p) <= 255 for p in parts):
        return '%r is not an IPv4 address (four numbers 0 to 255 joined by dots)' % text
    return None


def mask_fault(text):
    """Why a text is not a subnet mask (ones followed by zeros), or None."""
    fault = ipv4_fault(text)
    if fault:
        return fault.replace('an IPv4 address', 'a subnet mask')
    value = 0
    for part in text.strip().split('.'):
        value = value * 256 + int(part)
    inverted = ~value & 0xFFFFFFFF
    if value == 0 or inverted & (inverted + 1):
        return '%r is not a subnet mask: a mask is ones followed by zeros, like 255.255.255.0' % text
    return None


def settings_faults(raw_settings):
    """The faults of the field names of a WLAN module's `settings`, in words
    that never repeat a value: a name that carries `=` or a control
    character may hold a key typed in the wrong place."""
    faults = []
    if not isinstance(raw_settings, dict):
        return faults
    for name in raw_settings:
        text = name if isinstance(name, str) else str(name)
        if '=' in text or any(ord(c) < 32 or ord(c) == 127 for c in text):
            field = re.split(r'[=\x00-\x1f\x7f]', text, 1)[0]
            faults.append('a settings key starting with %r holds an equals sign or a control character: name the field '
                          'alone and give its value after the colon' % field)
        elif text in SECRET_FIELDS:
            faults.append('%s is a secret: give it as the option %s, which is never logged'
                          % (text, SECRET_OPTION_OF[text]))
        elif text not in WLAN_FIELDS:
            faults.append('settings: %r is not a field of the WLAN configuration (the fields are %s)'
                          % (text, ', '.join(f for f in WLAN_FIELDS if f not in SECRET_FIELDS)))
    return faults


SECRET_OPTION_OF = {
    'byPSK_Key': 'psk_key', 'byWEP_Key0': 'wep_key', 'szEAP_Password': 'eap_password',
    'byP2P_PinCode': 'pin', 'byUserPassword': 'user_password', 'bySNMPSetCommunity': 'snmp_set_community',
}


def screen_settings_before_logging():
    """Takes every badly named or secret `settings` entry out of the
    module's arguments before AnsibleModule logs them (syslog, -vvv, the
    result's invocation): their values never appear anywhere. Returns the
    faults to fail with once the module is up."""
    from ansible.module_utils import basic
    params = basic._load_params()
    raw = params.get('settings')
    faults = settings_faults(raw)
    if not faults:
        return []
    params['settings'] = dict((k, v) for k, v in raw.items()
                              if isinstance(k, str) and k in WLAN_FIELDS and k not in SECRET_FIELDS)
    basic._ANSIBLE_ARGS = json.dumps({'ANSIBLE_MODULE_ARGS': params}).encode('utf-8')
    return faults


def playbook_terms(text):
    """corvanectl's words about its options, in the module's."""
    text = text.replace('(--force sends anyway)', '(`force: true` sends anyway)')
    text = text.replace('manual addressing (--manual)', 'manual addressing (`dhcp: false`)')
    text = text.replace('--manual', '`dhcp: false`').replace('--dhcp', '`dhcp: true`')
    return re.sub(r'--(ip|mask|gateway|port|inactivity|name|force)\b', r'`\1`', text)


class Corvanectl(object):
    """One module's corvanectl: found, checked and run."""

    def __init__(self, module):
        self.module = module
        self.timeout = module.params.get('timeout') or DEFAULT_TIMEOUT
        wanted = module.params['corvanectl_path']
        if '/' in wanted:
            self.path = wanted
            if not os.path.exists(wanted):
                module.fail_json(msg='corvanectl_path: %s does not exist on the managed host; install the corvane '
                                     'package or correct corvanectl_path' % wanted)
            if os.path.isdir(wanted) or not os.access(wanted, os.X_OK):
                module.fail_json(msg='corvanectl_path: %s on the managed host is not a program that can be run '
                                     '(a folder, or not executable)' % wanted)
        else:
            self.path = module.get_bin_path(wanted, required=False)
            if not self.path:
                module.fail_json(msg='corvanectl was not found on the managed host (%s is not on PATH); '
                                     'install the corvane package or set corvanectl_path' % wanted)
        self.version = None
        self._check_interface()

    def run(self, args, data=None, what=None):
        """Runs corvanectl with data on its standard input; a run that
        outlasts the task's timeout is ended (SIGTERM, which lets it give the
        serial line its settings back, then SIGKILL) and fails the task."""
        env = dict(os.environ)
        env['LC_ALL'] = 'C.UTF-8'
        try:
            process = subprocess.Popen([self.path] + list(args), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, env=env)
        except OSError as e:
            self.module.fail_json(msg='corvanectl_path: %s could not be started on the managed host: %s'
                                      % (self.path, e.strerror or e))
        try:
            out, err = process.communicate(input=(data or '').encode('utf-8'), timeout=self.timeout)
        except subprocess.TimeoutExpired:
            process.send_signal(signal.SIGTERM)
            try:
                process.communicate(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.communicate()
            self.module.fail_json(
                msg='%s did not end within %d s (the task\'s timeout option) and was stopped%s'
                    % (what or 'corvanectl ' + ' '.join(a for a in args[:2] if not a.startswith('-')),
                       self.timeout, self.timeout_consequence(args)),
                timed_out=True)
        return process.returncode, out.decode('utf-8', 'replace'), err.decode('utf-8', 'replace')

    @staticmethod
    def timeout_consequence(args):
        if args[:2] == ['wlan', 'write'] and '--dry-run' not in args:
            return '; the WLAN module may hold the new configuration: read it again before deciding'
        if args[:1] == ['set'] and '--check' not in args:
            return '; the printer may have taken the setting: search again to see'
        return ''

    def _check_interface(self):
        rc, out, err = self.run(['--version', '--json'])
        if rc != 0:
            self.module.fail_json(msg='%s could not be run: %s' % (self.path, (err or out).strip()), rc=rc)
        try:
            info = json.loads(out)
            level = info['interface']
            self.version = info.get('version')
        except (ValueError, TypeError, KeyError):
            self.module.fail_json(
                msg='%s (%s) is too old for the collection corvane.printers: it does not report its '
                    'interface level; install a newer corvane package on the managed host (its corvanectl '
                    'answers corvanectl --version --json)'
                    % (self.path, out.strip() or 'no version'))
        if level != INTERFACE_LEVEL:
            if isinstance(level, int) and level > INTERFACE_LEVEL:
                what = 'newer than this collection'
                hint = 'install the corvane.printers collection that comes with it'
            else:
                what = 'too old for the collection corvane.printers'
                hint = 'install the newer corvane package on the managed host'
            self.module.fail_json(
                msg='%s %s speaks interface level %s, which is %s (it needs level %d); %s'
                    % (self.path, self.version, level, what, INTERFACE_LEVEL, hint),
                corvanectl_version=self.version, interface=level)

    def fail(self, what, rc, out, err, **extra):
        reason = playbook_terms((err or out).strip()) or 'exit code %d' % rc
        self.module.fail_json(msg='%s: %s' % (what, reason), rc=rc, **extra)

    def discover(self):
        """The printers of one search, as `discover --json` lists them."""
        rc, out, err = self.run(['discover', '--json'], what='the search (corvanectl discover)')
        if rc != 0:
            self.fail('corvanectl discover failed', rc, out, err)
        try:
            printers = json.loads(out)
        except ValueError:
            self.module.fail_json(msg='corvanectl discover printed no JSON list', stdout=out)
        if not isinstance(printers, list):
            self.module.fail_json(msg='corvanectl discover printed no JSON list', stdout=out)
        for p in printers:
            # The wireless capability bytes were once listed under "mask",
            # a name easily taken for the subnet mask.
            if 'capability' not in p and 'mask' in p:
                p['capability'] = p.pop('mask')
        return printers
