#!/usr/bin/env python3
"""Every shipped language complete, and in step with the sources.

Runs lupdate over the sources into copies of the translation files: a text
added, changed or dropped in the sources and not in the files fails, as does
a text left unfinished or empty, a placeholder (%1, %n) dropped or added, or
a plural with the wrong number of forms for its language.

usage: check_translations.py LUPDATE SOURCES_LIST TS_FILE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

# How many plural forms each language has, as Qt counts them.
PLURAL_FORMS = {'de': 2, 'pl': 3, 'th': 1, 'zh_CN': 1}

PLACEHOLDER = re.compile(r'%(?:L?\d{1,2}|n)')


def messages(ts):
    """(context, source, message element) of every message in the file."""
    root = ET.parse(ts).getroot()
    for context in root.findall('context'):
        name = context.findtext('name')
        for message in context.findall('message'):
            yield name, message.findtext('source'), message


def forms(message):
    """The translation's texts: one, or one a plural form."""
    translation = message.find('translation')
    if message.get('numerus') == 'yes':
        return [form.text or '' for form in translation.findall('numerusform')]
    return [translation.text or '']


def faults_of(ts, language):
    faults = []
    for context, source, message in messages(ts):
        where = f'{ts.name}: {context}: {source!r}'
        translation = message.find('translation')
        kind = translation.get('type')
        if kind in ('unfinished', 'vanished', 'obsolete'):
            faults.append(f'{where}: {kind}')
            continue
        texts = forms(message)
        if message.get('numerus') == 'yes' and len(texts) != PLURAL_FORMS[language]:
            faults.append(f'{where}: {len(texts)} plural forms, {language} has {PLURAL_FORMS[language]}')
        wanted = sorted(set(PLACEHOLDER.findall(source)))
        for text in texts:
            if not text.strip():
                faults.append(f'{where}: empty')
            elif sorted(set(PLACEHOLDER.findall(text))) != wanted:
                faults.append(f'{where}: placeholders {sorted(set(PLACEHOLDER.findall(text)))} '
                              f'in {text!r}, the source has {wanted}')
    return faults


def main():
    lupdate, sources_list, files = sys.argv[1], sys.argv[2], [Path(f) for f in sys.argv[3:]]
    sources = [line for line in Path(sources_list).read_text().split(';') if line.strip()]
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        for ts in files:
            copy = Path(folder) / ts.name
            shutil.copy(ts, copy)
            # In step with the sources: lupdate leaves nothing to do.
            subprocess.run([lupdate, '-no-obsolete', '-locations', 'none', '-silent', *sources, '-ts', str(copy)],
                           check=True)
            if copy.read_bytes() != ts.read_bytes():
                before = {(c, s) for c, s, _ in messages(ts)}
                after = {(c, s) for c, s, _ in messages(copy)}
                for context, source in sorted(after - before):
                    faults.append(f'{ts.name}: {context}: {source!r}: in the sources, not translated')
                for context, source in sorted(before - after):
                    faults.append(f'{ts.name}: {context}: {source!r}: no longer in the sources')
                if after == before:
                    faults.append(f'{ts.name}: not as lupdate writes it (run the update_translations target)')
            language = re.match(r'cuetally_(\w+)\.ts', ts.name).group(1)
            faults += faults_of(copy, language)
    for fault in faults:
        print(fault)
    print(f'{len(files)} languages checked, {len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
