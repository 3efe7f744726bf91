# -*- coding: utf-8 -*-
# Running corvanectl on the managed host and reading its JSON.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import json

# The level of corvanectl's machine-readable output these modules read
# (`corvanectl --version --json` reports it). A corvanectl without it, or
# with another level, is refused before anything else runs.
INTERFACE_LEVEL = 1

# WLAN record fields that hold passwords, keys and the PIN.
SECRET_FIELDS = (
    'byPSK_Key', 'byWEP_Key0', 'szEAP_Password', 'byP2P_PinCode',
    'byUserPassword', 'bySNMPSetCommunity',
)

MASK = '********'


def normal_mac(text):
    """A MAC address in the form corvanectl prints: upper case, colons."""
    return text.strip().upper().replace('-', ':')


class Corvanectl(object):
    """One module's corvanectl: found, checked and run."""

    def __init__(self, module):
        self.module = module
        wanted = module.params['corvanectl_path']
        if '/' in wanted:
            self.path = wanted
        else:
            self.path = module.get_bin_path(wanted, required=False)
            if not self.path:
                module.fail_json(msg='corvanectl was not found on the managed host (%s is not on PATH); '
                                     'install the corvane package or set corvanectl_path' % wanted)
        self.version = None
        self._check_interface()

    def run(self, args):
        return self.module.run_command([self.path] + list(args), environ_update={'LC_ALL': 'C.UTF-8'})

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
        reason = (err or out).strip() or 'exit code %d' % rc
        self.module.fail_json(msg='%s: %s' % (what, reason), rc=rc, **extra)

    def discover(self):
        """The printers of one search, as `discover --json` lists them."""
        rc, out, err = self.run(['discover', '--json'])
        if rc != 0:
            self.fail('corvanectl discover failed', rc, out, err)
        try:
            printers = json.loads(out)
        except ValueError:
            self.module.fail_json(msg='corvanectl discover printed no JSON list', stdout=out)
        for p in printers:
            # The wireless capability bytes were once listed under "mask",
            # a name easily taken for the subnet mask.
            if 'capability' not in p and 'mask' in p:
                p['capability'] = p.pop('mask')
        return printers
