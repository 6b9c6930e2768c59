#!/usr/bin/env python3
"""Repetition figures for the reading texts, for whoever edits them.

Reads engine/texts/*.txt (the format tools/textc.cpp compiles) and prints:
  - four-word sentence openings shared by more than three entries
  - five-word phrases found in more than three entries
  - runs of eight words found in two or more entries (so no sentence of eight
    or more words, nor a long stretch of one, is shared)
  - the share of sentences opening with "You may", and "may" per 1,000 words
  - the entries that use "shadow"
  - spellings that break the British norm of the texts

tools/prose_exempt.txt lists fixed wording that is not counted: one text per
line, matched case-insensitively against sentences and phrases (the fixed
texts, the topic names). Usage: tools/prose_stats.py [--all] [texts-folder]
"""
import collections
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# Stems, matched at a word's start; "toward" alone, since "towards" is the norm.
AMERICAN = ["toward\\b", "color", "favor", "honor", "behavior", "organize", "realize",
            "recognize", "center", "judgment", "analyze", "practicing", "traveler",
            "neighbor", "labor", "fulfill", "apologize", "criticize", "emphasize",
            "prioritize", "gray", "skeptic"]


def read_entries(folder):
    """{key: text} with pieces joined by blanks or line breaks as compiled."""
    entries = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".txt"):
            continue
        key = None
        pieces = []
        cur = []
        with open(os.path.join(folder, name), encoding="ascii") as f:
            for raw in f:
                t = raw.strip()
                if not t or t.startswith("#"):
                    continue
                if t.startswith("@"):
                    if key:
                        pieces.append(" ".join(cur))
                        entries[key] = "\n".join(p for p in pieces if p)
                    key = t[1:].strip()
                    pieces, cur = [], []
                    continue
                if t in ("+", "/", "//"):
                    pieces.append(" ".join(cur))
                    cur = []
                    continue
                if len(t) >= 2 and t[0] == '"' and t[-1] == '"':
                    t = t[1:-1]
                cur.append(t)
        if key:
            pieces.append(" ".join(cur))
            entries[key] = "\n".join(p for p in pieces if p)
    return entries


def words(text):
    return re.findall(r"[a-z0-9]+(?:['/][a-z0-9]+)*", text.lower())


def sentences(text):
    out = []
    for para in text.split("\n"):
        for s in re.split(r"(?<=[.!?])[\"')]*\s+(?=[\"'(]*[A-Z0-9])", para):
            if words(s):
                out.append(s.strip())
    return out


def load_exempt():
    path = os.path.join(HERE, "prose_exempt.txt")
    if not os.path.exists(path):
        return []
    with open(path, encoding="ascii") as f:
        return [" ".join(words(l)) for l in f if l.strip() and not l.startswith("#")]


def main(argv):
    show_all = "--all" in argv
    args = [a for a in argv if not a.startswith("--")]
    folder = args[0] if args else os.path.join(ROOT, "engine", "texts")
    entries = read_entries(folder)
    exempt = load_exempt()

    def is_exempt(phrase):
        return any(phrase in e or e in phrase for e in exempt if e)

    openings = collections.defaultdict(set)
    phrases = collections.defaultdict(set)
    long_sentences = collections.defaultdict(set)
    shadow = []
    american = collections.Counter()
    n_sentences = n_youmay = n_words = n_may = 0
    for key, text in entries.items():
        ws_all = words(text)
        n_words += len(ws_all)
        n_may += ws_all.count("may")
        if "shadow" in text.lower():
            shadow.append(key)
        for a in AMERICAN:
            american[a] += len(re.findall(r"\b" + a, text.lower()))
        for s in sentences(text):
            ws = words(s)
            norm = " ".join(ws)
            if is_exempt(norm):
                continue
            n_sentences += 1
            if ws[:2] == ["you", "may"]:
                n_youmay += 1
            if len(ws) >= 4:
                openings[" ".join(ws[:4])].add(key)
            for i in range(len(ws) - 7):
                long_sentences[" ".join(ws[i:i + 8])].add(key)
            for i in range(len(ws) - 4):
                p = " ".join(ws[i:i + 5])
                if not is_exempt(p):
                    phrases[p].add(key)

    def report(title, table, limit):
        over = sorted(((len(v), k, sorted(v)) for k, v in table.items() if len(v) > limit),
                      reverse=True)
        print(f"{title}: {len(over)}")
        for n, k, keys in over if show_all else over[:40]:
            print(f"  {n}  {k!r}: {', '.join(keys)}")
        return len(over)

    fails = 0
    fails += report("four-word openings in more than three entries", openings, 3) > 0
    fails += report("five-word phrases in more than three entries", phrases, 3) > 0
    fails += report("runs of eight words in two or more entries",
                    long_sentences, 1) > 0
    share = 100.0 * n_youmay / max(n_sentences, 1)
    print(f"sentences: {n_sentences}; opening with 'You may': {n_youmay} ({share:.1f}%)")
    print(f"words: {n_words}; 'may' per 1,000 words: {1000.0 * n_may / max(n_words, 1):.1f}")
    print(f"entries with 'shadow': {len(shadow)}: {', '.join(shadow)}")
    fails += share > 2.0
    fails += len(shadow) > 5
    spelled = {k: v for k, v in american.items() if v}
    print(f"American spellings: {spelled if spelled else 'none'}")
    fails += bool(spelled)
    print("within the figures" if not fails else f"{fails} figure(s) not yet reached")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
