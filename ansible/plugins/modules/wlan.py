#!/usr/bin/python
# -*- coding: utf-8 -*-

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: wlan
short_description: Configure the WLAN module of a printer on a serial or USB port
description:
  - Edits the configuration of a printer's WLAN module, reached over a serial
    line or the printer's USB port on the managed host, as the WLAN page of
    the Corvane Tool window would, with C(corvanectl wlan write). Every
    change, secrets included, reaches C(corvanectl) on its standard input,
    never on its command line.
  - Reads first (C(wlan write --dry-run --json)) and writes only when the
    edited configuration differs from the module's, so a second run changes
    nothing. Check mode stops after that read.
  - Values are applied in order, I(network) first, then I(settings), then the
    secrets, through the page's own rules; a value the page would refuse
    fails the task with the page's message and nothing is written. A value
    the page's rules would replace by another (a port of 80 becomes 9100)
    fails the task naming the field and the reason, unless
    I(accept_replaced) is set. Reset the printer after a write to apply it.
  - Passwords, keys and the PIN are given as their own options, which are
    never logged nor shown in results or diffs (a changed secret shows as
    C(********) before and as "******** (changed)" after).
version_added: 1.0.1
author:
  - Corvane Tool developers
extends_documentation_fragment:
  - corvane.printers.corvanectl
attributes:
  check_mode:
    support: full
    description: Reads the module and compares; writes nothing.
  diff_mode:
    support: full
    description: Shows the configuration before and after, secrets masked.
options:
  serial:
    description:
      - The serial device the module is on, like C(/dev/ttyUSB0).
      - One of I(serial) and I(usb) is required.
    type: str
  usb:
    description:
      - The printer's USB device path as the device list shows it, or the
        bare C(/dev/usb/lpN).
    type: str
  baud:
    description: The serial line's speed.
    type: int
    default: 115200
  data_bits:
    description: Data bits of the serial line.
    type: int
    default: 8
    choices: [5, 6, 7, 8]
  parity:
    description: Parity of the serial line.
    type: str
    default: none
    choices: [none, odd, even]
  stop_bits:
    description: Stop bits of the serial line.
    type: str
    default: '1'
    choices: ['1', '1.5', '2']
  flow:
    description: Flow control of the serial line.
    type: str
    default: hardware
    choices: [hardware, xon-xoff, none]
  move_queues:
    description:
      - Move CUPS print queues on such ports aside while corvanectl runs.
    type: bool
    default: false
  network:
    description:
      - Survey and take this network's name, mode and security first, as
        picking it in the page's network list does.
    type: str
  settings:
    description:
      - Fields to set, in order, as C(corvanectl wlan read --json) names them
        (C(byNetworkMode), C(bySSID), C(byIPConfigMode), C(byPortNumber), ...),
        each with its code or its option text. C(true) and C(false) stand for
        C(1) and C(0).
      - Passwords, keys and the PIN are not taken here; use their own options.
        A field name that is not a field of the configuration, or that holds
        C(=) or a control character, fails the task before anything runs;
        such an entry's value appears in no output or log.
    type: dict
    default: {}
  accept_replaced:
    description:
      - Write even when the page's rules replace a wanted value by another
        (reported in C(notes)), instead of failing the task.
    type: bool
    default: false
  psk_key:
    description: The WPA pre-shared key (C(byPSK_Key)).
    type: str
  wep_key:
    description: The WEP key (C(byWEP_Key0)).
    type: str
  eap_password:
    description: The EAP password (C(szEAP_Password)).
    type: str
  pin:
    description: The Wi-Fi Direct PIN (C(byP2P_PinCode)).
    type: str
  user_password:
    description: The password of the module's web user (C(byUserPassword)).
    type: str
  snmp_set_community:
    description: The SNMP set community (C(bySNMPSetCommunity)).
    type: str
'''

EXAMPLES = r'''
- name: Put the printer on the shop's wireless network
  corvane.printers.wlan:
    serial: /dev/ttyUSB0
    network: shop-floor
    settings:
      byIPConfigMode: 1
      byIP: 10.0.4.40
      bySubnetMask: 255.255.255.0
      byGateway: 10.0.4.1
      byPortNumber: 9100
    psk_key: "{{ vault_shop_psk }}"

- name: The same through the printer's USB port, queues moved aside meanwhile
  corvane.printers.wlan:
    usb: /dev/usb/lp0
    move_queues: true
    settings:
      bySystemName: KASSE-2
'''

RETURN = r'''
changed_fields:
  description: The fields whose values the write changes (secrets by name only).
  returned: success
  type: list
  elements: str
  sample: [byPortNumber, byPSK_Key]
configuration:
  description: The configuration as written (or, unchanged, as read); secrets
    masked.
  returned: success
  type: dict
notes:
  description:
    - "Values the page took in another form, like C(byPortNumber: '80' was
      taken as '9100')."
  returned: success
  type: list
  elements: str
written:
  description: Whether the configuration was written to the module.
  returned: success
  type: bool
corvanectl_version:
  description: The version of the corvanectl that ran.
  returned: success
  type: str
'''

import json

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.corvane.printers.plugins.module_utils.corvanectl import (
    Corvanectl, DEFAULT_TIMEOUT, MASK, SECRET_FIELDS, screen_settings_before_logging)

# Option, record field.
SECRET_OPTIONS = (
    ('psk_key', 'byPSK_Key'),
    ('wep_key', 'byWEP_Key0'),
    ('eap_password', 'szEAP_Password'),
    ('pin', 'byP2P_PinCode'),
    ('user_password', 'byUserPassword'),
    ('snmp_set_community', 'bySNMPSetCommunity'),
)


def connection_arguments(params):
    if params['usb']:
        args = ['--usb', params['usb']]
    else:
        args = ['--serial', params['serial'], '--baud', str(params['baud']),
                '--data-bits', str(params['data_bits']), '--parity', params['parity'],
                '--stop-bits', params['stop_bits'], '--flow', params['flow']]
    if params['move_queues']:
        args.append('--move-queues')
    return args


def value_text(value):
    if isinstance(value, bool):
        return '1' if value else '0'
    return str(value)


def masked(configuration, secrets):
    shown = dict(configuration)
    for field in secrets:
        if shown.get(field):
            shown[field] = MASK
    return shown


def main():
    # Before AnsibleModule logs its arguments anywhere.
    settings_faults = screen_settings_before_logging()
    module = AnsibleModule(
        argument_spec=dict(
            serial=dict(type='str'),
            usb=dict(type='str'),
            baud=dict(type='int', default=115200),
            data_bits=dict(type='int', default=8, choices=[5, 6, 7, 8]),
            parity=dict(type='str', default='none', choices=['none', 'odd', 'even']),
            stop_bits=dict(type='str', default='1', choices=['1', '1.5', '2']),
            flow=dict(type='str', default='hardware', choices=['hardware', 'xon-xoff', 'none']),
            move_queues=dict(type='bool', default=False),
            network=dict(type='str'),
            settings=dict(type='dict', default={}),
            psk_key=dict(type='str', no_log=True),
            wep_key=dict(type='str', no_log=True),
            eap_password=dict(type='str', no_log=True),
            pin=dict(type='str', no_log=True),
            user_password=dict(type='str', no_log=True),
            snmp_set_community=dict(type='str', no_log=True),
            accept_replaced=dict(type='bool', default=False),
            corvanectl_path=dict(type='str', default='corvanectl'),
            timeout=dict(type='int', default=DEFAULT_TIMEOUT),
        ),
        required_one_of=[('serial', 'usb')],
        mutually_exclusive=[('serial', 'usb')],
        supports_check_mode=True,
    )
    params = module.params
    if settings_faults:
        module.fail_json(msg='; '.join(settings_faults))

    ctl = Corvanectl(module)
    network = ['--network', params['network']] if params['network'] is not None else []
    # FIELD=VALUE lines for `--set-from -`: the settings, then the secrets.
    lines = ['%s=%s' % (field, value_text(value)) for field, value in params['settings'].items()]
    for option, field in SECRET_OPTIONS:
        if params[option] is not None:
            if '\n' in params[option] or '\r' in params[option]:
                module.fail_json(msg='%s holds a line break, which no WLAN module field can' % option)
            lines.append('%s=%s' % (field, params[option]))
    for line in lines:
        if '\n' in line or '\r' in line:
            module.fail_json(msg='settings: %s holds a line break, which no WLAN module field can'
                                 % line.split('=', 1)[0])
    changes = ''.join(line + '\n' for line in lines)
    edits = network + (['--set-from', '-'] if lines else [])

    result = dict(changed=False, written=False, changed_fields=[], notes=[], corvanectl_version=ctl.version)
    connection = connection_arguments(params)
    if not edits:
        rc, out, err = ctl.run(['wlan', 'read'] + connection + ['--json'], what='reading the WLAN module (corvanectl wlan read)')
        if rc != 0:
            ctl.fail('corvanectl wlan read failed', rc, out, err, **result)
        result['configuration'] = json.loads(out).get('configuration', {})
        module.exit_json(**result)

    # The edits applied to what the module holds now, nothing written: the
    # configuration before and after, secrets included so that a changed
    # password counts, masked again before anything leaves this module.
    rc, out, err = ctl.run(['wlan', 'write'] + connection + edits + ['--dry-run', '--json', '--show-secrets'],
                           data=changes, what='reading the WLAN module (corvanectl wlan write --dry-run)')
    if rc != 0:
        ctl.fail('corvanectl refused the WLAN settings', rc, out, err, **result)
    try:
        planned = json.loads(out)
        before, after = planned['before'], planned['after']
    except (ValueError, KeyError):
        module.fail_json(msg='corvanectl wlan write --dry-run printed no usable JSON', **result)
    secrets = set(planned.get('secrets', [])) | set(SECRET_FIELDS)
    for field in secrets:
        for configuration in (before, after):
            if configuration.get(field):
                module.no_log_values.add(configuration[field])
    changed_fields = sorted(f for f in after if before.get(f) != after.get(f))
    result.update(changed=bool(changed_fields), changed_fields=changed_fields, notes=planned.get('notes', []),
                  configuration=masked(after, secrets))
    if changed_fields and module._diff:
        shown_before = masked(before, secrets)
        shown_after = masked(after, secrets)
        for field in changed_fields:
            if field in secrets:
                shown_before[field] = MASK
                shown_after[field] = MASK + ' (changed)'
        result['diff'] = dict(before=shown_before, after=shown_after)
    replaced = [note for note in result['notes'] if ' was taken as ' in note]
    if replaced and not params['accept_replaced']:
        module.fail_json(msg='the WLAN page\'s rules would not keep what the task asks, so nothing is written: %s; '
                             'give values the page keeps, or `accept_replaced: true`' % '; '.join(replaced), **result)
    if not changed_fields or module.check_mode:
        module.exit_json(**result)

    rc, out, err = ctl.run(['wlan', 'write'] + connection + edits, data=changes,
                           what='the WLAN write (corvanectl wlan write)')
    if rc != 0:
        ctl.fail('corvanectl could not write the WLAN settings', rc, out, err, **result)
    result['written'] = True
    module.exit_json(**result)


if __name__ == '__main__':
    main()
