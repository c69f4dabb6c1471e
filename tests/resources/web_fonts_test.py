"""Every letter of every language table has a glyph in the browser build's cut-down fonts:
in the language's own face, or in Noto Sans, which the text engine falls back to.

    web_fonts_test.py SUBSET_FONTS.PY RESOURCES
"""

import importlib.util
import pathlib
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

SUBSET = RESOURCES = None
# Language file word -> its face's file; the others are written with Noto Sans.
OWN_FACE = {
    "zhongwen": "NotoSansCJKSC-Bold.otf", "riyu": "NotoSansCJKJP-Bold.otf", "hanyu": "NotoSansCJKKR-Bold.otf",
    "taiyu": "NotoSansThai-Bold.ttf", "alaboyu": "NotoSansArabic-Bold.ttf",
}
FALLBACK = "NotoSans-Bold.ttf"


def table_characters(path):
    # The property list's strings are the texts; the markup's own letters are ASCII.
    return {c for c in path.read_text(encoding="utf-8") if c >= " "}


class WebFonts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        sys.argv = ["subset_fonts.py", str(RESOURCES), cls.folder.name + "/fonts"]
        SUBSET.main()
        cls.fonts = pathlib.Path(cls.folder.name, "fonts")
        cls.maps = {f.name: set(TTFont(f).getBestCmap()) for f in cls.fonts.iterdir()}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_every_language_can_be_written(self):
        tables = sorted((RESOURCES / "language").glob("language_*.xml"))
        self.assertEqual(len(tables), 13)
        for table in tables:
            word = table.stem[len("language_"):]
            own = self.maps[OWN_FACE.get(word, FALLBACK)]
            missing = sorted(c for c in table_characters(table) if ord(c) not in own | self.maps[FALLBACK])
            self.assertEqual(missing, [], word)

    def test_the_cjk_faces_stay_small(self):
        for name in ["NotoSansCJKSC-Bold.otf", "NotoSansCJKJP-Bold.otf", "NotoSansCJKKR-Bold.otf"]:
            self.assertLess((self.fonts / name).stat().st_size, 1 << 20, name)


if __name__ == "__main__":
    spec = importlib.util.spec_from_file_location("subset_fonts", sys.argv.pop(1))
    SUBSET = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(SUBSET)
    RESOURCES = pathlib.Path(sys.argv.pop(1))
    unittest.main()
