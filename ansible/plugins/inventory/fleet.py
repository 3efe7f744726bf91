# -*- coding: utf-8 -*-
# The printers of a fleet file as inventory hosts.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

DOCUMENTATION = r'''
---
name: fleet
short_description: The printers of a fleet file as inventory hosts
version_added: 1.0.1
author:
  - Corvane Tool developers
description:
  - Reads the fleet file that the site play writes (the filter
    C(corvane.printers.fleet_json), by default C(fleet-printers.json)) and
    makes each printer of each site a host.
  - A printer's host is named C(SITE_MAC), the MAC address in lower case
    without separators (C(shop_berlin_001a2b3c4d5e)); it runs its tasks on
    its site's PC (C(ansible_host), C(ansible_port), C(ansible_user),
    C(ansible_become) and C(corvanectl_path) of the site as the fleet file
    has them), so the collection's modules reach the printer from there.
  - Groups, with every character that is not a letter, digit or C(_) made
    C(_) - C(SITE_printers), C(SITE_wired), C(SITE_wireless), C(wired) and
    C(wireless) (all printers of a type), and C(corvane_printers) (all).
  - Host variables - C(corvane_site) (the site's inventory name),
    C(corvane_mac), C(corvane_type), and C(corvane_printer), the printer as
    C(corvanectl discover --json) lists it.
  - Sites whose search failed or did not run have no printers in the file;
    they are left out with a warning.
  - The configuration file's name ends in C(corvane_fleet.yml) or
    C(corvane_fleet.yaml).
extends_documentation_fragment:
  - constructed
options:
  plugin:
    description: The name of this plugin.
    required: true
    choices: ['corvane.printers.fleet']
    type: str
  fleet_file:
    description:
      - The fleet file, absolute or relative to the configuration file's
        folder.
    type: path
    default: fleet-printers.json
'''

EXAMPLES = r'''
# printers.corvane_fleet.yml
plugin: corvane.printers.fleet
fleet_file: fleet-printers.json
keyed_groups:
  - key: corvane_printer.firmware
    prefix: firmware

# Then, with both inventories:
#   ansible-playbook -i inventory.ini -i printers.corvane_fleet.yml rename.yml
# - hosts: shop_berlin_wireless
#   gather_facts: false
#   serial: 1
#   tasks:
#     - corvane.printers.printer:
#         mac: "{{ corvane_mac }}"
#         inactivity: 600
'''

import json
import os
import re

from ansible.errors import AnsibleParserError
from ansible.plugins.inventory import BaseInventoryPlugin, Constructable

FLEET_FORMAT = 1
PC_VARIABLES = (('address', 'ansible_host'), ('port', 'ansible_port'), ('user', 'ansible_user'),
                ('become', 'ansible_become'), ('corvanectl_path', 'corvanectl_path'))


def safe_name(text):
    return re.sub(r'[^A-Za-z0-9_]', '_', str(text))


class InventoryModule(BaseInventoryPlugin, Constructable):

    NAME = 'corvane.printers.fleet'

    def verify_file(self, path):
        return super(InventoryModule, self).verify_file(path) and path.endswith(
            ('corvane_fleet.yml', 'corvane_fleet.yaml'))

    def parse(self, inventory, loader, path, cache=True):
        super(InventoryModule, self).parse(inventory, loader, path, cache)
        self._read_config_data(path)
        fleet_file = self.get_option('fleet_file')
        if not os.path.isabs(fleet_file):
            fleet_file = os.path.join(os.path.dirname(path), fleet_file)
        try:
            with open(fleet_file, encoding='utf-8') as f:
                fleet = json.load(f)
        except (OSError, ValueError) as e:
            raise AnsibleParserError('corvane.printers.fleet: cannot read the fleet file %s: %s' % (fleet_file, e))
        if not isinstance(fleet, dict) or fleet.get('format') != FLEET_FORMAT or not isinstance(fleet.get('sites'), list):
            raise AnsibleParserError('corvane.printers.fleet: %s is not a fleet file of format %d (the site play '
                                     'writes it with the filter corvane.printers.fleet_json)' % (fleet_file, FLEET_FORMAT))
        strict = self.get_option('strict')
        self.inventory.add_group('corvane_printers')
        for site in fleet['sites']:
            self._add_site(site, strict)

    def _add_site(self, site, strict):
        if not isinstance(site, dict) or not site.get('site'):
            raise AnsibleParserError('corvane.printers.fleet: a site of the fleet file has no name')
        name = site['site']
        printers = site.get('printers') or []
        if site.get('status') not in ('ok', 'no printers') and not printers:
            self.display.warning('corvane.printers.fleet: site %s has no printers in the fleet file (%s)'
                                 % (name, site.get('status', 'no status')))
            return
        prefix = safe_name(name)
        pc = site.get('pc') or {}
        for printer in printers:
            mac = str(printer.get('mac', ''))
            digits = re.sub(r'[^0-9A-Fa-f]', '', mac).lower()
            if len(digits) != 12:
                self.display.warning('corvane.printers.fleet: site %s lists a printer without a usable MAC '
                                     'address (%r); left out' % (name, mac))
                continue
            kind = safe_name(printer.get('type', 'unknown'))
            host = '%s_%s' % (prefix, digits)
            self.inventory.add_host(host, group='corvane_printers')
            for group in ('%s_printers' % prefix, '%s_%s' % (prefix, kind), kind):
                self.inventory.add_group(group)
                self.inventory.add_child(group, host)
            for key, var in PC_VARIABLES:
                if pc.get(key) is not None:
                    self.inventory.set_variable(host, var, pc[key])
            host_vars = dict(corvane_site=name, corvane_mac=mac, corvane_type=printer.get('type'),
                             corvane_printer=printer)
            for var, value in host_vars.items():
                self.inventory.set_variable(host, var, value)
            self._set_composite_vars(self.get_option('compose'), host_vars, host, strict=strict)
            self._add_host_to_composed_groups(self.get_option('groups'), host_vars, host, strict=strict)
            self._add_host_to_keyed_groups(self.get_option('keyed_groups'), host_vars, host, strict=strict)
