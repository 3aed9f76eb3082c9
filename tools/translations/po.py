"""Reads and writes the few parts of gettext's .po format the tools need: each entry's
references, flags, msgid, msgid_plural and msgstr (or msgstr[n]); obsolete entries are left out."""


def _unquote(text):
    text = text.strip()
    assert text.startswith('"') and text.endswith('"'), text
    out, i, body = [], 0, text[1:-1]
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            out.append(escapes.get(body[i + 1], body[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def read(path):
    entries, entry, field = [], None, None

    def finish():
        if entry is not None and "msgid" in entry:
            entries.append(entry)

    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("#~"):
                continue
            if not line.strip():
                finish()
                entry, field = None, None
                continue
            if entry is None:
                entry = {"refs": [], "flags": [], "msgstr": {}}
            if line.startswith("#:"):
                entry["refs"] += line[2:].split()
            elif line.startswith("#,"):
                entry["flags"] += [f.strip() for f in line[2:].split(",")]
            elif line.startswith("#"):
                continue
            elif line.startswith("msgid_plural "):
                field = ("msgid_plural",)
                entry["msgid_plural"] = _unquote(line[len("msgid_plural "):])
            elif line.startswith("msgid "):
                field = ("msgid",)
                entry["msgid"] = _unquote(line[len("msgid "):])
            elif line.startswith("msgstr["):
                n = int(line[7:line.index("]")])
                field = ("msgstr", n)
                entry["msgstr"][n] = _unquote(line[line.index("]") + 1:])
            elif line.startswith("msgstr "):
                field = ("msgstr", 0)
                entry["msgstr"][0] = _unquote(line[len("msgstr "):])
            elif line.startswith('"') and field:
                if field[0] == "msgstr":
                    entry["msgstr"][field[1]] += _unquote(line)
                else:
                    entry[field[0]] += _unquote(line)
    finish()
    return entries
