# -*- coding: utf-8 -*-
# Filters for playbooks that set up printers:
#   batch_csv  the text of a `corvanectl set --batch` file as a list of
#              settings for corvane.printers.printer
#   fleet_csv  the printers found at many sites as one CSV text, with a
#              line for each site that listed none and why
#   fleet_json the same as the fleet file the inventory plugin
#              corvane.printers.fleet reads
#   run_report every printer a run touched: reached or not, before and
#              after, confirmed or not (rows for JSON and for CSV)

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import csv
import io
import json

from ansible.errors import AnsibleFilterError

BATCH_COLUMNS = ('mac', 'dhcp', 'ip', 'mask', 'gateway', 'port', 'inactivity', 'name')
# The subnet mask goes by the name discover lists it under, too.
BATCH_ALIASES = {'subnet': 'mask'}
FLEET_COLUMNS = ('site', 'mac', 'address', 'type', 'name', 'firmware', 'status')


def _dhcp(text, line):
    value = text.lower()
    if value in ('yes', 'true'):
        return True
    if value in ('no', 'false'):
        return False
    raise AnsibleFilterError('batch_csv: line %d: dhcp takes yes or no, not %r' % (line, text))


def _number(column, text, line):
    try:
        return int(text, 10)
    except ValueError:
        raise AnsibleFilterError('batch_csv: line %d: %s takes a whole number, not %r' % (line, column, text))


def batch_csv(text):
    """Rows of a batch file: a dict per printer with the cells given."""
    if text.startswith('\ufeff'):
        text = text[1:]
    reader = csv.reader(io.StringIO(text, newline=''))
    try:
        header = next(reader)
    except StopIteration:
        raise AnsibleFilterError('batch_csv: the file is empty; its first line names the columns')
    columns = []
    for cell in header:
        name = cell.strip().lower()
        name = BATCH_ALIASES.get(name, name)
        if name not in BATCH_COLUMNS:
            raise AnsibleFilterError('batch_csv: unknown column %r (the columns are %s)'
                                     % (cell, ', '.join(BATCH_COLUMNS)))
        if name in columns:
            raise AnsibleFilterError('batch_csv: the column %r is given twice' % cell)
        columns.append(name)
    if 'mac' not in columns:
        raise AnsibleFilterError('batch_csv: the header names no mac column')
    rows = []
    for cells in reader:
        line = reader.line_num
        values = dict((c, v.strip()) for c, v in zip(columns, cells) if v.strip())
        if not values:
            continue
        if len(cells) > len(columns):
            raise AnsibleFilterError('batch_csv: line %d has more cells than the header' % line)
        if 'mac' not in values:
            raise AnsibleFilterError('batch_csv: line %d has no MAC address' % line)
        if 'dhcp' in values:
            values['dhcp'] = _dhcp(values['dhcp'], line)
        for column in ('port', 'inactivity'):
            if column in values:
                values[column] = _number(column, values[column], line)
        rows.append(values)
    return rows


def site_status(site):
    """How a site's search went: the status its search or the site play's
    rescue set; a site the play marked but never heard from is unreachable."""
    status = site.get('corvane_site_status')
    if status:
        return status
    if 'corvane_printers' in site:
        return 'ok' if site['corvane_printers'] else 'no printers'
    return 'unreachable' if site.get('corvane_site_searched') else 'not searched'


def fleet_csv(sites):
    """One CSV text (header site,mac,address,type,name,firmware,status) for
    the printers of every site; each site is a host's variables with the
    facts of corvane.printers.printer_facts. A site with no printer listed
    gets one line of its own that says why."""
    out = io.StringIO(newline='')
    writer = csv.writer(out, lineterminator='\r\n')
    writer.writerow(FLEET_COLUMNS)
    for site in sites:
        name = site.get('inventory_hostname')
        status = site_status(site)
        printers = site.get('corvane_printers') or []
        if not printers:
            writer.writerow([name, '', '', '', '', '', 'no printers' if status == 'ok' else status])
        for p in printers:
            writer.writerow([name, p.get('mac', ''), p.get('ip', ''), p.get('type', ''), p.get('name', ''),
                             p.get('firmware', ''), status])
    return out.getvalue()


# The site PC's connection, as the inventory plugin hands it on to the
# printers' hosts.
PC_VARIABLES = (('ansible_host', 'address'), ('ansible_port', 'port'), ('ansible_user', 'user'),
                ('ansible_become', 'become'), ('corvanectl_path', 'corvanectl_path'))

FLEET_FORMAT = 1


def fleet_json(sites):
    """The fleet file: {"format": 1, "sites": [{"site", "status", "pc",
    "printers"}]}, every site of the list, the failed ones with no printers."""
    out = []
    for site in sites:
        name = site.get('inventory_hostname')
        pc = dict((key, site[var]) for var, key in PC_VARIABLES if site.get(var) is not None)
        pc.setdefault('address', name)
        out.append(dict(site=name, status=site_status(site), pc=pc,
                        printers=list(site.get('corvane_printers') or [])))
    return dict(format=FLEET_FORMAT, sites=out)


REPORT_COLUMNS = ('site', 'mac', 'reached', 'changed', 'sent', 'confirmed', 'failed', 'message', 'before',
                  'after')


def run_report(sites):
    """Every printer a run of the site play touched: one row a wished
    printer (reached: it answered the search; the settings before and after;
    sent, confirmed; the failure's message), and a row for each site whose
    printers were never tried."""
    rows = []
    for site in sites:
        name = site.get('inventory_hostname')
        results = (site.get('printers_set') or {}).get('results')
        if results is None:
            rows.append(dict(site=name, mac='', reached=False, changed=False, sent=False, confirmed=False,
                             failed=site_status(site) not in ('ok', 'no printers'),
                             message='not tried: %s' % site_status(site), before={}, after={}))
            continue
        for r in results:
            wish = r.get('item') or {}
            rows.append(dict(site=name, mac=r.get('mac') or str(wish.get('mac', '')),
                             reached='before' in r, changed=bool(r.get('changed')), sent=bool(r.get('sent')),
                             confirmed=bool(r.get('confirmed')), failed=bool(r.get('failed')),
                             message=r.get('msg', '') if r.get('failed') else '',
                             before=r.get('before') or {}, after=r.get('after') or {}))
    return rows


def report_csv(rows):
    """run_report's rows as CSV; before and after as JSON texts."""
    out = io.StringIO(newline='')
    writer = csv.writer(out, lineterminator='\r\n')
    writer.writerow(REPORT_COLUMNS)
    for row in rows:
        writer.writerow([json.dumps(row[c], sort_keys=True) if isinstance(row[c], dict)
                         else ('yes' if row[c] else 'no') if isinstance(row[c], bool) else row[c]
                         for c in REPORT_COLUMNS])
    return out.getvalue()


class FilterModule(object):

    def filters(self):
        return {
            'batch_csv': batch_csv,
            'fleet_csv': fleet_csv,
            'fleet_json': fleet_json,
            'run_report': run_report,
            'report_csv': report_csv,
        }
