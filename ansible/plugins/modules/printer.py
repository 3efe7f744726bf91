#!/usr/bin/python
# -*- coding: utf-8 -*-

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: printer
short_description: Set the network settings of one printer found by its MAC address
description:
  - Searches the site with C(corvanectl discover --json), finds the printer
    by its MAC address and compares the settings given with what it
    reported. Only when they differ does it run C(corvanectl set), which
    sends the new settings to the printer on the interface it answered on.
  - Settings not given keep the printer's values.
  - With I(printers) it compares with the search that
    M(corvane.printers.printer_facts) made, so a site whose printers are
    already as wanted is not searched once per printer.
  - In check mode it runs C(corvanectl set --check), which checks the values
    against the search as a real setting would and sends nothing.
  - A setting corvanectl refuses (a value out of range, an address another
    printer already has, a gateway outside the subnet) fails the task with
    corvanectl's reason. A malformed MAC address, address or mask fails
    before the search.
  - A printer that does not confirm the setting fails the task, unless
    I(accept_unconfirmed) is set.
  - With I(desired), the whole wish list of the site, a list in which two
    printers would get one address fails every task of the loop before
    anything is sent, in check mode too.
version_added: 1.0.1
author:
  - Corvane Tool developers
extends_documentation_fragment:
  - corvane.printers.corvanectl
attributes:
  check_mode:
    support: full
    description: Runs C(corvanectl set --check), which checks and sends nothing.
  diff_mode:
    support: full
    description: Shows the printer's settings before and after.
options:
  mac:
    description:
      - The printer's MAC address, in any letter case, with C(:) or C(-).
    type: str
    required: true
  dhcp:
    description:
      - C(true) to have the printer take its address by DHCP, C(false) for
        a manual address.
      - I(ip), I(mask) and I(gateway) need manual addressing.
    type: bool
  ip:
    description:
      - The printer's IPv4 address. C(0.0.0.0) and C(255.255.255.255) are
        refused.
    type: str
  mask:
    description:
      - The subnet mask, one or more 1 bits followed by 0 bits (such as
        C(255.255.255.0)); others, C(0.0.0.0) included, are refused unless
        I(force).
    type: str
  gateway:
    description:
      - The default gateway.
    type: str
  port:
    description:
      - The port number, 0 to 32767 but not 21, 23, 25, 80, 443 or 3318.
    type: int
  inactivity:
    description:
      - The inactivity time in seconds, 0 to 3600.
    type: int
  name:
    description:
      - The system name, 1 to 64 bytes of UTF-8; only for wireless printers
        that report a name.
    type: str
  printers:
    description:
      - The printers of a search made earlier in the play (the fact
        C(corvane_printers) that M(corvane.printers.printer_facts) sets) to
        compare with, instead of a search of its own. A setting to send is
        checked again by C(corvanectl set) against a new search.
    type: list
    elements: dict
  force:
    description:
      - Send even when another printer of the search already has the new
        address, the gateway is outside the new subnet, or the subnet mask
        is not one or more 1 bits followed by 0 bits.
    type: bool
    default: false
  accept_unconfirmed:
    description:
      - Report a setting the printer did not confirm as changed (with
        C(confirmed) false) instead of failing the task. Some printers
        restart before they answer.
    type: bool
    default: false
  desired:
    description:
      - Every printer wanted at the site (the list the loop runs over), each
        with its C(mac) and, for a manual address, its C(ip). Two entries
        with one address fail the task before anything is sent.
    type: list
    elements: dict
'''

EXAMPLES = r'''
- name: Give the label printer at the goods entrance a fixed address
  corvane.printers.printer:
    mac: "00:1A:2B:3C:4D:5E"
    dhcp: false
    ip: 10.0.4.21
    mask: 255.255.255.0
    gateway: 10.0.4.1
    port: 9100
    inactivity: 300

- name: Let a receipt printer take its address by DHCP
  corvane.printers.printer:
    mac: 00-1a-2b-3c-4d-60
    dhcp: true

- name: Rename a wireless printer
  corvane.printers.printer:
    mac: "00:1A:2B:3C:4D:61"
    name: "Kasse 2"
'''

RETURN = r'''
mac:
  description: The printer's MAC address as the search lists it.
  returned: always
  type: str
  sample: "00:1A:2B:3C:4D:5E"
type:
  description: C(wired) or C(wireless).
  returned: when the printer was found
  type: str
before:
  description: The printer's settings as the search reported them.
  returned: when the printer was found
  type: dict
  sample: {dhcp: false, ip: 10.0.4.20, mask: 255.255.255.0, gateway: 10.0.4.1,
           port: 9100, inactivity: 300, name: ""}
after:
  description: The settings as they are wanted (the printer's values where
    none was given).
  returned: when the printer was found
  type: dict
  sample: {dhcp: false, ip: 10.0.4.21, mask: 255.255.255.0, gateway: 10.0.4.1,
           port: 9100, inactivity: 300, name: ""}
sent:
  description: Whether the settings were sent (never in check mode).
  returned: when the printer was found
  type: bool
confirmed:
  description: Whether the printer confirmed the setting.
  returned: when the printer was found
  type: bool
sends:
  description: How many times the setting was sent (a second time when the
    printer does not confirm the first).
  returned: when the printer was found
  type: int
interface_address:
  description: The local address of the interface the printer answered on.
  returned: when the printer was found
  type: str
corvanectl_version:
  description: The version of the corvanectl that ran.
  returned: success
  type: str
'''

import json

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.corvane.printers.plugins.module_utils.corvanectl import (
    Corvanectl, DEFAULT_TIMEOUT, ipv4_fault, mac_fault, mask_fault, normal_mac)

# Option name, key of `discover --json`.
SETTINGS = (
    ('dhcp', 'dhcp'),
    ('ip', 'ip'),
    ('mask', 'subnet'),
    ('gateway', 'gateway'),
    ('port', 'port'),
    ('inactivity', 'inactivity'),
    ('name', 'name'),
)
MANUAL_ONLY = ('ip', 'mask', 'gateway')


def set_arguments(mac, params):
    args = ['set', mac]
    if params['dhcp'] is not None:
        args.append('--dhcp' if params['dhcp'] else '--manual')
    for option in ('ip', 'mask', 'gateway', 'port', 'inactivity', 'name'):
        if params[option] is not None:
            args.append('--%s=%s' % (option, params[option]))
    if params['force']:
        args.append('--force')
    return args


def value_faults(params):
    """What is malformed in the task's own values, found before any search."""
    faults = []
    fault = mac_fault(params['mac'])
    if fault:
        faults.append('mac: ' + fault)
    for option in ('ip', 'gateway'):
        if params[option] is not None:
            fault = ipv4_fault(params[option])
            if fault:
                faults.append('%s: %s' % (option, fault))
    if params['mask'] is not None:
        fault = mask_fault(params['mask'])
        # A mask that is an address but not ones followed by zeros goes on to
        # corvanectl, which sends it with force: true.
        if fault and (ipv4_fault(params['mask']) or not params['force']):
            faults.append('mask: ' + fault + ('' if ipv4_fault(params['mask']) else '; `force: true` sends it anyway'))
    if params['dhcp'] and any(params[o] is not None for o in MANUAL_ONLY):
        faults.append('ip, mask and gateway need manual addressing: `dhcp: false`')
    return faults


def shared_addresses(desired):
    """The addresses two or more printers of the wish list would get."""
    owners = {}
    for wish in desired or []:
        ip = wish.get('ip')
        if not ip or wish.get('dhcp') is True:
            continue
        owners.setdefault(str(ip).strip(), set()).add(normal_mac(str(wish.get('mac', ''))))
    return dict((ip, sorted(macs)) for ip, macs in owners.items() if len(macs) > 1)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            mac=dict(type='str', required=True),
            dhcp=dict(type='bool'),
            ip=dict(type='str'),
            mask=dict(type='str'),
            gateway=dict(type='str'),
            port=dict(type='int'),
            inactivity=dict(type='int'),
            name=dict(type='str'),
            printers=dict(type='list', elements='dict'),
            force=dict(type='bool', default=False),
            accept_unconfirmed=dict(type='bool', default=False),
            desired=dict(type='list', elements='dict'),
            corvanectl_path=dict(type='str', default='corvanectl'),
            timeout=dict(type='int', default=DEFAULT_TIMEOUT),
        ),
        supports_check_mode=True,
    )
    params = module.params
    faults = value_faults(params)
    if faults:
        module.fail_json(msg='; '.join(faults))
    mac = normal_mac(params['mac'])
    shared = shared_addresses(params['desired'])
    if shared:
        module.fail_json(msg='the wish list gives one address to several printers, so nothing is sent: %s'
                             % '; '.join('%s to %s' % (ip, ', '.join(macs)) for ip, macs in sorted(shared.items())))
    ctl = Corvanectl(module)
    result = dict(changed=False, mac=mac, corvanectl_version=ctl.version)

    listed = params['printers'] if params['printers'] is not None else ctl.discover()
    found = [p for p in listed if normal_mac(p.get('mac', '')) == mac]
    if not found:
        module.fail_json(msg='no printer with the MAC address %s answered the search' % mac, **result)
    printer = found[0]
    before = dict((option, printer.get(key)) for option, key in SETTINGS)
    after = dict(before)
    for option, key in SETTINGS:
        if params[option] is not None:
            after[option] = params[option]
    result.update(type=printer.get('type'), before=before, after=after, sent=False, confirmed=False, sends=0,
                  interface_address=printer.get('interfaceAddress'))

    # An address given together with DHCP is not compared but handed on,
    # so that corvanectl refuses it with its own words.
    differs = before != after or (after['dhcp'] and any(params[o] is not None for o in MANUAL_ONLY))
    if not differs:
        module.exit_json(**result)

    args = set_arguments(mac, params) + ['--json']
    if module.check_mode:
        args.append('--check')
    rc, out, err = ctl.run(args, what='the setting of %s (corvanectl set)' % mac)
    if rc not in (0, 5):
        ctl.fail('corvanectl refused or failed to set %s' % mac, rc, out, err, **result)
    try:
        outcome = json.loads(out)
    except ValueError:
        module.fail_json(msg='corvanectl set printed no JSON object', stdout=out, **result)
    result.update(changed=bool(outcome.get('changed')), sent=bool(outcome.get('sent')),
                  confirmed=bool(outcome.get('confirmed')), sends=int(outcome.get('sends', 0)),
                  interface_address=outcome.get('interfaceAddress', result['interface_address']))
    if result['changed'] and module._diff:
        result['diff'] = dict(before=before, after=after, before_header=mac, after_header=mac)
    if result['sent'] and not result['confirmed'] and not params['accept_unconfirmed']:
        module.fail_json(msg='%s did not confirm the setting (sent %d times); it may not have taken it: search '
                             'again to see, or set `accept_unconfirmed: true` for printers that restart before '
                             'they answer' % (mac, result['sends']), **result)
    module.exit_json(**result)


if __name__ == '__main__':
    main()
