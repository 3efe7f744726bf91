# -*- coding: utf-8 -*-
# The option every module of the collection shares: which corvanectl runs.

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
        not report the interface level it speaks.
    type: str
    default: corvanectl
notes:
  - Runs C(corvanectl) on the managed host, which must be on the same
    network as the printers (a search is a broadcast and stops at routers).
'''
