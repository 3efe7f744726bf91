# -*- coding: utf-8 -*-
# The options every module of the collection shares: which corvanectl runs,
# and for how long.

from __future__ import absolute_import, division, print_function
__metaclass__ = type


class ModuleDocFragment(object):

    DOCUMENTATION = r'''
options:
  corvanectl_path:
    description:
      - The C(corvanectl) program on the managed host, as a path or a name
        looked up on C(PATH).
      - The collection refuses a C(corvanectl) whose C(--version --json) does
        not report the interface level it speaks (2).
    type: str
    default: corvanectl
  timeout:
    description:
      - Seconds each run of C(corvanectl) may take. One that takes longer is
        stopped and fails the task, saying so (and, for a WLAN write or a
        setting, that the printer may have taken it).
    type: int
    default: 300
notes:
  - Runs C(corvanectl) on the managed host, which must be on the same
    network as the printers (a search is a broadcast and stops at routers).
'''
