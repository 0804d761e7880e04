"""Every link of the README and of the Markdown files in docs/ leads
somewhere: a link to a file names a file or folder of the tree, and a link
to a heading (`#anchor`, alone or after a file) names a heading that file
has, spelled as GitHub makes a heading's anchor. Links to other sites are
not followed; links inside code are no links."""
import os
import re
import sys
import tempfile
import unittest

TOP = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

FENCE = re.compile(r"^\s*(```|~~~)")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")
INLINE_CODE = re.compile(r"(`+)(?:(?!\1).)+\1")
# [text](target) and ![alt](target); the text may hold brackets of its own.
LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")


def markdown_files(top):
    files = [os.path.join(top, "README.md")]
    docs = os.path.join(top, "docs")
    files += sorted(os.path.join(docs, name) for name in os.listdir(docs) if name.endswith(".md"))
    return files


def prose_lines(text):
    """The lines outside fenced code blocks, with their numbers."""
    fenced = False
    for number, line in enumerate(text.splitlines(), 1):
        if FENCE.match(line):
            fenced = not fenced
            continue
        if not fenced:
            yield number, line


def slug(heading):
    """GitHub's anchor of a heading: its text without markup, lower case,
    every character but letters, digits, blanks, hyphens and underscores
    dropped, each blank a hyphen."""
    text = re.sub(r"`([^`]*)`", r"\1", heading)
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"[*_]{1,3}([^*_]+)[*_]{1,3}", r"\1", text)
    text = "".join(c for c in text.lower() if c.isalnum() or c in " -_")
    return text.replace(" ", "-")


def anchors(path):
    """Every heading anchor of a Markdown file; a repeated one gets -1, -2, …"""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    seen = {}
    found = set()
    for _, line in prose_lines(text):
        match = HEADING.match(line)
        if not match:
            continue
        base = slug(match.group(2))
        count = seen.get(base, 0)
        seen[base] = count + 1
        found.add(base if count == 0 else "%s-%d" % (base, count))
    return found


def broken_links(path, top):
    """(line number, target, why) of each link of the file that leads nowhere."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    broken = []
    for number, line in prose_lines(text):
        for match in LINK.finditer(INLINE_CODE.sub("", line)):
            target = match.group(1)
            if re.match(r"[a-z][a-z0-9+.-]*:", target, re.I):
                continue  # another site, or mail
            file_part, _, anchor = target.partition("#")
            linked = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) if file_part else path
            if not linked.startswith(top + os.sep) and linked != top:
                broken.append((number, target, "outside the tree"))
            elif not os.path.exists(linked):
                broken.append((number, target, "no such file"))
            elif anchor and (not linked.endswith(".md") or anchor not in anchors(linked)):
                broken.append((number, target, "no such heading"))
    return broken


class DocsLinks(unittest.TestCase):
    def test_every_link_of_the_readme_and_docs_leads_somewhere(self):
        files = markdown_files(TOP)
        self.assertIn(os.path.join(TOP, "docs", "development.md"), files)
        for path in files:
            with self.subTest(file=os.path.relpath(path, TOP)):
                self.assertEqual(broken_links(path, TOP), [])

    def test_anchors_are_spelled_as_github_spells_them(self):
        cases = [
            ("Keeping the code's shape", "keeping-the-codes-shape"),
            ("`make run` without a display", "make-run-without-a-display"),
            ("Display scales, keyboard and screen readers, other Windows",
             "display-scales-keyboard-and-screen-readers-other-windows"),
            ("The 32-bit suites in the emulated machine", "the-32-bit-suites-in-the-emulated-machine"),
            ("ExtractBetween's own matcher against the platform object",
             "extractbetweens-own-matcher-against-the-platform-object"),
            ("The ceiling on a reply's body: 128 MiB", "the-ceiling-on-a-replys-body-128-mib"),
            ("**总在最前** 与 奖品概览", "总在最前-与-奖品概览"),
        ]
        for heading, anchor in cases:
            self.assertEqual(slug(heading), anchor, heading)

    def test_links_that_lead_nowhere_are_found(self):
        with tempfile.TemporaryDirectory() as top:
            os.mkdir(os.path.join(top, "docs"))
            with open(os.path.join(top, "docs", "notes.md"), "w", encoding="utf-8") as f:
                f.write("# Notes\n\n## Twice\n\n## Twice\n")
            with open(os.path.join(top, "README.md"), "w", encoding="utf-8") as f:
                f.write("\n".join([
                    "# Top",
                    "[fine](docs/notes.md#twice-1) [fine too](#top) ![picture](docs) [site](https://example.org/x)",
                    "[gone](docs/gone.md) [no heading](docs/notes.md#twice-2) [none here](#nowhere)",
                    "`[in code](docs/gone.md)` [up](../elsewhere.md)",
                    "```",
                    "[fenced](docs/gone.md)",
                    "```",
                ]))
            self.assertEqual(broken_links(os.path.join(top, "README.md"), top),
                             [(3, "docs/gone.md", "no such file"), (3, "docs/notes.md#twice-2", "no such heading"),
                              (3, "#nowhere", "no such heading"), (4, "../elsewhere.md", "outside the tree")])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
