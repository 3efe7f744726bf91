#!/usr/bin/python
# -*- coding: utf-8 -*-

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
module: printer_facts
short_description: Search the site's network for printers and return them as facts
description:
  - Runs C(corvanectl discover --json) on the managed host, which searches
    every local IPv4 interface for wired and wireless printers (about 2.5 s).
  - Sets the facts C(corvane_printers), a list of the printers found,
    C(corvane_printers_by_mac), the same printers keyed by MAC address, and
    C(corvane_site_status), C(ok) or C(no printers) (the fleet files list a
    site by it).
  - Sends only search requests, so it runs in check mode as well.
version_added: 1.0.1
author:
  - Corvane Tool developers
extends_documentation_fragment:
  - corvane.printers.corvanectl
attributes:
  check_mode:
    support: full
    description: Only search requests are sent, in check mode as in a real run.
  diff_mode:
    support: none
options: {}
'''

EXAMPLES = r'''
- name: Search the shop's printers
  corvane.printers.printer_facts:

- name: List them
  ansible.builtin.debug:
    msg: "{{ item.mac }} {{ item.ip }} {{ item.type }} {{ item.name }}"
  loop: "{{ corvane_printers }}"

- name: Use the build's corvanectl
  corvane.printers.printer_facts:
    corvanectl_path: /opt/corvane/bin/corvanectl
'''

RETURN = r'''
ansible_facts:
  description: The printers found.
  returned: success
  type: dict
  contains:
    corvane_printers:
      description:
        - One entry per printer, wired printers first, as C(corvanectl
          discover --json) lists them.
        - Keys C(mac), C(type) (C(wired) or C(wireless)), C(ip), C(subnet),
          C(gateway), C(port), C(dhcp), C(inactivity), C(http), C(firmware),
          C(baudrate), C(capability) (wireless capability bytes, empty for
          wired printers), C(name), C(interface) and C(interfaceAddress)
          (the local address the printer answered on).
      type: list
      elements: dict
      sample:
        - mac: "02:C0:01:00:00:00"
          type: wired
          ip: 10.250.0.100
          subnet: 255.255.255.0
          gateway: 10.250.0.1
          port: 9100
          dhcp: false
          inactivity: 300
          http: 0
          firmware: "2.14"
          baudrate: 5
          capability: ""
          name: ""
          interface: 0
          interfaceAddress: 10.250.0.1
    corvane_printers_by_mac:
      description: The same printers keyed by MAC address (upper case, colons).
      type: dict
    corvane_site_status:
      description: C(ok) when printers answered, C(no printers) when none did.
      type: str
      sample: ok
corvanectl_version:
  description: The version of the corvanectl that ran.
  returned: success
  type: str
  sample: 1.0.1.0
count:
  description: The number of printers found.
  returned: success
  type: int
  sample: 3
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.corvane.printers.plugins.module_utils.corvanectl import Corvanectl, DEFAULT_TIMEOUT


def main():
    module = AnsibleModule(
        argument_spec=dict(
            corvanectl_path=dict(type='str', default='corvanectl'),
            timeout=dict(type='int', default=DEFAULT_TIMEOUT),
        ),
        supports_check_mode=True,
    )
    ctl = Corvanectl(module)
    printers = ctl.discover()
    module.exit_json(
        changed=False,
        count=len(printers),
        corvanectl_version=ctl.version,
        ansible_facts=dict(
            corvane_printers=printers,
            corvane_printers_by_mac=dict((p['mac'], p) for p in printers),
            corvane_site_status='ok' if printers else 'no printers',
        ),
    )


if __name__ == '__main__':
    main()
