"""Fails when code names a control that a window it works on lacks.

Each source file is cut into its top-level pieces: a class with its member functions, a free function, a
constant. A piece that loads windows (`bundle, "Nib", "Window"`) picks one of them, so each control that it names,
itself or through the constants it uses, must be in one of them. A piece that loads none works on the windows of
each piece that uses it, and must find its controls in every such user's windows: code that two variants of a
dialog share serves both. Failing users, it works on the windows of the pieces it calls, and failing those, a file
that loads no window at all is served by the files that include its header. A control that the code makes and
numbers itself (`setID`) needs no window.
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

# The controls that a window lacks on purpose, and why. Code that names them finds no control there, and does
# nothing with it.
ABSENT = {
    ("Paper_Output", "Panel"): ({"KPDE 113", "KPDE 114", "KPDE 116", "KPDE 117"},
                                "an office finisher's pop-ups and pictures: this printer has no office finisher"),
    ("SavedJob", "withFormat"): ({f"KPDE {n}" for n in (2005, 2006, 2007, 2008, 2009, 2010, 2011, 2015)},
                                 "a saved job's passcode and place, which this printer's window does not offer"),
    ("Accounting", "Window"): ({"QVQa 201"}, "the choice of how to prompt, which this printer's panel does not offer"),
    ("ImageShiftSetupDialog", "ImageShiftBackgroundForms"): (
        {"KPDE 964", "KPDE 967", "KPDE 969", "KPDE 985", "KPDE 986", "KPDE 987"},
        "a background form is shifted by the four amounts alone, with the first side's two pictures"),
}

TOKEN = re.compile(r'^[ \t]*#[^\n]*|//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|[{}();,]|\w+',
                   re.DOTALL | re.MULTILINE)
CONTROL = re.compile(r'\{\s*"(\w{4})"\s*,\s*(\d+)\s*\}')
LOAD = re.compile(r'\bbundle(?:_|\(\))?,\s*"([\w ]+)",\s*"([\w ]+)"')
MADE = re.compile(r'\bsetID\((\w+)\)')


class Piece:
    def __init__(self, text, words):
        head = words[:words.index("{")] if "{" in words else words
        self.text = text
        self.kind = (head[0] if head[0] in ("class", "struct", "enum") else
                     "function" if "(" in head and "=" not in head else "constant")
        if self.kind == "function":
            start = text[:text.index("(")]
            member = re.search(r"(\w+)\s*::\s*~?\w+\s*$", start)
            self.name = member.group(1) if member else re.findall(r"\w+", start)[-1]
        elif self.kind == "constant":
            self.name = re.findall(r"(\w+)\s*(?:\[\s*\w*\s*\]\s*)?[{=;]", text)[0]
        else:
            self.name = re.match(r"\w+\s+(?:class\s+|struct\s+)?(\w*)", text).group(1) or f"<{self.kind}>"


def pieces(text):
    """The top-level pieces of a source file, namespaces looked through."""
    found, braces, parens, start, words, ending = [], 0, 0, None, [], False
    namespaces = []  # the brace depths at which a namespace was opened
    for token in TOKEN.finditer(text):
        word = token.group()
        if word.lstrip().startswith(("//", "/*", "#")):
            continue
        # A function ends with its brace, unless a member initialiser, or the body after it, follows.
        if ending:
            ending = False
            if word not in (",", "{"):
                found.append(Piece(text[start:end], words))
                start = None
                if word == ";":
                    continue
        if start is None:
            if word == "}" and namespaces and namespaces[-1] == braces - 1:
                namespaces.pop()
                braces -= 1
                continue
            start, words = token.start(), []
        words.append(word)
        end = token.end()
        braces += {"{": 1, "}": -1}.get(word, 0)
        parens += {"(": 1, ")": -1}.get(word, 0)
        if word == "{" and words[0] == "namespace":
            namespaces.append(braces - 1)
            start = None
        elif braces == len(namespaces) and parens == 0:
            if word == ";":
                found.append(Piece(text[start:end], words))
                start = None
            elif word == "}":
                ending = Piece(text[start:end], words).kind == "function"
    if ending:
        found.append(Piece(text[start:end], words))
    return found


class Code:
    """The pieces of a source file, by name, and what they name, load and use."""

    def __init__(self, file, forms, signatures):
        text, self.constants = defaultdict(str), set()
        for piece in pieces(file.read_text()):
            text[piece.name] += piece.text
            if piece.kind == "constant":
                self.constants.add(piece.name)
        self.names = [name for name in text if name not in self.constants]
        self.uses = {name: set(re.findall(r"\w+", re.sub(r'"[^"\n]*"', "", body))) & set(text) - {name}
                     for name, body in text.items()}
        self.own = {name: {f"{sig} {n}" for sig, n in CONTROL.findall(body) if sig in signatures}
                    for name, body in text.items()}
        self.loads = {name: [key for key in LOAD.findall(body) if key in forms] for name, body in text.items()}
        self.made = set().union(*(MADE.findall(body) for body in text.values()))

    def named(self, piece, seen=()):
        """The controls that a piece names itself or through the constants it uses."""
        return self.own[piece].union(*(self.named(other, seen + (piece,)) for other in self.uses[piece]
                                       if other in self.constants and other not in self.made and other not in seen))

    def served(self, piece, seen=()):
        """The windows that a piece works on: one set of alternatives for each piece that loads some."""
        if self.loads[piece]:
            return [self.loads[piece]]
        return [windows for user in self.names if piece in self.uses[user] and user not in seen
                for windows in self.served(user, seen + (piece,))]

    def windows(self, piece):
        return self.served(piece) or [self.loads[other] for other in self.uses[piece] if self.loads[other]]


def lacking(windows):
    names = [f"{nib}/{window}" for nib, window in windows]
    return f"{names[0]} lacks" if len(names) == 1 else f"none of {', '.join(names)} has"


def check(source, resources):
    forms = {(form.parent.stem, form.stem): form for form in resources.glob("*/*.nib/*.ui")}
    has = {key: {name.replace("_", " ") for name in re.findall(r'name="(\w{4}_\d+)"', form.read_text())}
           for key, form in forms.items()}
    faults = [f"{'/'.join(key)} has or is not there to lack {', '.join(sorted(absent))}"
              for key, (absent, _) in ABSENT.items() if key not in forms or absent & has[key]]
    for key, (absent, _) in ABSENT.items():
        has[key] = has.get(key, set()) | absent
    signatures = {control.split()[0] for controls in has.values() for control in controls}

    files = sorted(source.rglob("*.cpp"))
    for file in files:
        code = Code(file, forms, signatures)
        needs = {piece: code.windows(piece) for piece in code.names if code.named(piece)}
        if not any(code.loads.values()):
            header = f'#include "{file.with_suffix(".h").relative_to(source)}"'
            users = [key for other in files if header in other.read_text()
                     for key in LOAD.findall(other.read_text()) if key in forms]
            needs = dict.fromkeys(needs, [users] if users else [])
        where = file.relative_to(source.parent)
        for piece, windows in needs.items():
            if not windows:
                faults.append(f"{where}: {piece} names controls of no window")
            for alternatives in windows:
                faults += [f"{where}: {piece} names {control}, which {lacking(alternatives)}"
                           for control in sorted(code.named(piece))
                           if not any(control in has[key] for key in alternatives)]
    return faults


sys.exit("\n".join(sorted(set(check(Path(sys.argv[1]), Path(sys.argv[2]))))) or None)
