#!/usr/bin/env python3
"""Writes the eleven translation catalogues (../APPCorvane<Xxx>.ts).

The English texts are read from the C++ tables (resources/StringTable.cpp and
resources/DialogTexts.cpp), so the catalogues cannot drift from what the
program looks up. Each language module (lang_<xxx>.py) holds two dicts:
STRINGS (string id -> translation) and DIALOGS (English text -> translation).
Technical terms that every language keeps as they are (protocol and cipher
names, SSID, ...) live in common.py and may be overridden per language.

Usage: gen_ts.py            write all catalogues
       gen_ts.py --check    fail when a catalogue on disk differs
"""
import importlib
import os
import re
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.normpath(os.path.join(HERE, '..', '..'))
OUT = os.path.normpath(os.path.join(HERE, '..'))

LANGUAGES = [  # suffix, module, Qt language code
    ('Deu', 'lang_deu', 'de_DE'),
    ('Fra', 'lang_fra', 'fr_FR'),
    ('Esp', 'lang_esp', 'es_ES'),
    ('Ita', 'lang_ita', 'it_IT'),
    ('Pol', 'lang_pol', 'pl_PL'),
    ('Hun', 'lang_hun', 'hu_HU'),
    ('Rus', 'lang_rus', 'ru_RU'),
    ('Kor', 'lang_kor', 'ko_KR'),
    ('Jpn', 'lang_jpn', 'ja_JP'),
    ('Chn', 'lang_chn', 'zh_CN'),
    ('Twn', 'lang_twn', 'zh_TW'),
]

C_STRING = r'"((?:[^"\\]|\\.)*)"'


def unescape(s):
    return s.replace('\\"', '"').replace('\\\\', '\\')


def read_string_table():
    text = open(os.path.join(RES, 'StringTable.cpp'), encoding='utf-8').read()
    entries = [(int(m.group(1)), unescape(m.group(2)))
               for m in re.finditer(r'\{\s*(\d+)\s*,\s*' + C_STRING + r'\s*\}', text)]
    if not entries:
        sys.exit('no string table entries found')
    return entries


def read_dialog_texts():
    text = open(os.path.join(RES, 'DialogTexts.cpp'), encoding='utf-8').read()
    body = re.search(r'kDialogTexts\[\]\s*=\s*\{(.*?)\n\};', text, re.S).group(1)
    body = re.sub(r'//[^\n]*', '', body)
    return [unescape(m.group(1)) for m in re.finditer(C_STRING, body)]


PLACEHOLDER = re.compile(r'%[-+ #0]*\d*(?:\.\d+)?(?:ll|l|h)?[sduxXc%]')


def check_entry(lang, what, english, tr, problems):
    if not tr:
        problems.append(f'{lang}: no translation for {what} {english!r}')
        return
    if PLACEHOLDER.findall(english) != PLACEHOLDER.findall(tr):
        problems.append(f'{lang}: placeholders differ for {what} {english!r}: {tr!r}')
    lead = len(english) - len(english.lstrip(' '))
    trail = len(english) - len(english.rstrip(' '))
    if tr[:lead] != english[:lead] or (trail and tr[-trail:] != english[-trail:]) \
            or len(tr) - len(tr.lstrip(' ')) != lead or len(tr) - len(tr.rstrip(' ')) != trail:
        problems.append(f'{lang}: leading/trailing blanks differ for {what} {english!r}: {tr!r}')
    if english.count('\n') != tr.count('\n'):
        problems.append(f'{lang}: line breaks differ for {what} {english!r}')


def render(code, strings, dialogs, tr_strings, tr_dialogs):
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           '<!DOCTYPE TS>',
           f'<TS version="2.1" language="{code}" sourcelanguage="en_US">',
           '<context>',
           '    <name>StringTable</name>']
    for sid, english in strings:
        out += ['    <message>',
                f'        <source>{escape(english)}</source>',
                f'        <comment>{sid}</comment>',
                f'        <translation>{escape(tr_strings[sid])}</translation>',
                '    </message>']
    out += ['</context>', '<context>', '    <name>Dialogs</name>']
    for english in dialogs:
        out += ['    <message>',
                f'        <source>{escape(english)}</source>',
                f'        <translation>{escape(tr_dialogs[english])}</translation>',
                '    </message>']
    out += ['</context>', '</TS>', '']
    return '\n'.join(out)


def main():
    check = '--check' in sys.argv[1:]
    only = [a for a in sys.argv[1:] if not a.startswith('--')]
    sys.dont_write_bytecode = True
    sys.path.insert(0, HERE)
    common = importlib.import_module('common')
    strings = read_string_table()
    dialogs = read_dialog_texts()
    problems = []
    for suffix, module, code in LANGUAGES:
        if only and suffix not in only:
            continue
        lang = importlib.import_module(module)
        tr_strings = dict(common.STRINGS)
        tr_strings.update(lang.STRINGS)
        tr_dialogs = dict(common.DIALOGS)
        tr_dialogs.update(lang.DIALOGS)
        ids = {sid for sid, _ in strings}
        for extra in sorted(set(lang.STRINGS) - ids):
            problems.append(f'{suffix}: string id {extra} is not in the table')
        for extra in sorted(set(lang.DIALOGS) - set(dialogs)):
            problems.append(f'{suffix}: dialog text {extra!r} is not in the table')
        for sid, english in strings:
            check_entry(suffix, f'string {sid}', english, tr_strings.get(sid), problems)
        for english in dialogs:
            check_entry(suffix, 'dialog text', english, tr_dialogs.get(english), problems)
        if problems:
            continue
        text = render(code, strings, dialogs, tr_strings, tr_dialogs)
        path = os.path.join(OUT, f'APPCorvane{suffix}.ts')
        if check:
            old = open(path, encoding='utf-8').read() if os.path.exists(path) else ''
            if old != text:
                problems.append(f'{path} is out of date')
        else:
            with open(path, 'w', encoding='utf-8', newline='\n') as f:
                f.write(text)
    if problems:
        print('\n'.join(problems), file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
