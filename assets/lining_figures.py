#!/usr/bin/python3
"""Writes a copy of a font whose digits are its lining figures.

The display serif draws old-style figures by default ("1" and "0" at x-height, so "Lição 1 de
40" reads "4o"), and Qt 6.4 cannot ask a font for a feature. The font's own `lnum` substitution
says which glyph is each digit's lining form; the copy maps the digits to those glyphs
directly, and keeps everything else (names, metrics, kerning) as it was.

    lining_figures.py IN.ttf OUT.ttf
"""

import sys

try:
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("lining_figures.py needs fontTools: run `bash scripts/install-deps.sh`")


def lining_substitutions(font):
    """The glyph each glyph becomes under the font's `lnum` feature."""
    if "GSUB" not in font:
        return {}
    gsub = font["GSUB"].table
    mapping = {}
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag != "lnum":
            continue
        for index in record.Feature.LookupListIndex:
            lookup = gsub.LookupList.Lookup[index]
            for subtable in lookup.SubTable:
                if lookup.LookupType == 7:  # an extension wraps the real subtable
                    subtable = subtable.ExtSubTable
                mapping.update(getattr(subtable, "mapping", {}) or {})
    return mapping


def main(source, target):
    font = TTFont(source)
    lining = lining_substitutions(font)
    digits = [ord(d) for d in "0123456789"]
    changed = 0
    for table in font["cmap"].tables:
        if not table.isUnicode():
            continue
        for code in digits:
            glyph = table.cmap.get(code)
            if glyph in lining:
                table.cmap[code] = lining[glyph]
                changed += 1
    if changed == 0:
        sys.exit(f"{source}: no lining figures to map the digits to")
    font.save(target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: lining_figures.py IN.ttf OUT.ttf")
    main(sys.argv[1], sys.argv[2])
