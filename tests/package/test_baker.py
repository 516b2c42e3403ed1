"""The baker's refusals, its upkeep of the output folder, and the skeleton files that it writes."""
import itertools
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "package"))

from kit import OUT, cache, data, disc, skeleton, skeletons
from kit.cache import BakeError
from kit.outputs import Catalogue, is_baked

DOT = disc(4, "#fff")


class OutputFolder(unittest.TestCase):
    def setUp(self):
        scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.object(cache, "CACHE", scratch / "cache"))
        self.out = scratch / "out"

    def bake(self, **files):
        catalogue = Catalogue()
        for name, content in files.items():
            catalogue.declare_bytes(name, content)
        return catalogue.write(self.out, "sources")

    def test_only_changes_are_written_and_only_its_own_stale_files_go(self):
        self.bake(kept=b"1", changed=b"2", stale=b"3")
        (self.out / "foreign").write_bytes(b"4")
        self.assertEqual(self.bake(kept=b"1", changed=b"5"), 1)
        self.assertEqual({path.name: path.read_bytes() for path in self.out.glob("[a-z]*")}, {"kept": b"1", "changed": b"5", "foreign": b"4"})

    def test_new_sources_or_a_lost_file_need_a_bake(self):
        self.bake(picture=b"1")
        self.assertTrue(is_baked(self.out, "sources"))
        self.assertFalse(is_baked(self.out, "edited sources"))
        (self.out / "picture").unlink()
        self.assertFalse(is_baked(self.out, "sources"))
        self.assertEqual(self.bake(picture=b"1"), 1)

    def test_a_taken_or_unusable_path_is_refused(self):
        catalogue = Catalogue()
        catalogue.declare_bytes("a.png", b"")
        for path in ("a.png", "../a.png", "/a.png", "a,b.png"):
            with self.subTest(path), self.assertRaises(BakeError):
                catalogue.declare_bytes(path, b"")


class Data(unittest.TestCase):
    def test_tables_lie_where_the_game_looks(self):
        for name, stored in (("activity.txt", "ja"), ("chanllenge_table_v15_d.txt", "ja-1"), ("expert.txt", "it-1"), ("robotrank.txt", "fr-2")):
            self.assertEqual(data.stored_path(name), f"xdata/extra/{stored}.json")

    def test_areas_may_share_a_key_but_not_disagree(self):
        self.assertEqual(data.merge_english({"hall": {"ok": "OK"}, "shop": {"ok": "OK", "buy": "Buy"}}), {"ok": "OK", "buy": "Buy"})
        with self.assertRaisesRegex(BakeError, "hall and shop"):
            data.merge_english({"hall": {"ok": "OK"}, "shop": {"ok": "Okay"}})

    def test_a_translation_must_match_the_english_but_may_reorder_it(self):
        english = {"won": "{0} of <color=#ff0000>{1}</color>"}
        data.check_translation("de", {"won": "<color=#ff0000>{1}</color>, davon {0}"}, english)
        for texts in ({}, english | {"extra": ""}, {"won": "{0} {1}"}, {"won": "{0} <color=#ff0000>{0}</color>"}, {"won": english["won"] + "}"}):
            with self.subTest(texts), self.assertRaises(BakeError):
                data.check_translation("de", texts, english)


class Skeletons(unittest.TestCase):
    def test_a_lacking_name_or_a_late_key_is_refused(self):
        for needs in ({"animations": "open"}, {"slots": "zi"}, {"events": "1"}):
            with self.subTest(needs), self.assertRaisesRegex(BakeError, "lacks"):
                skeleton("a.json", **needs)(lambda rig: rig.animation("idle", 1).pulse(rig.part(DOT, 8)))
        with self.assertRaisesRegex(BakeError, "lasts"):
            skeleton("a.json")(lambda rig: rig.animation("idle", 1).pop_in(rig.part(DOT, 8), .9))

    def test_timelines_start_at_zero_last_their_time_and_fade_children(self):
        rig = skeletons.Rig()
        holder = rig.group(name="holder")
        rig.part(DOT, 8, parent=holder, name="shown")
        rig.part(DOT, 8, parent=holder, name="hidden", opacity=0)
        rig.animation("open", 2).turn(holder, (.5, 10), (1, 90, OUT)).fade_in(holder)
        animation = skeletons.describe(rig)["animations"]["open"]
        self.assertEqual(animation["bones"]["holder"]["rotate"], [{"time": 0, "angle": 10}, {"time": .5, "angle": 10, "curve": OUT}, {"time": 1, "angle": 90}])
        self.assertEqual(animation["bones"]["root"]["rotate"][-1]["time"], 2)
        self.assertEqual(list(animation["slots"]), ["shown"])

    def test_atlas_regions_stay_on_the_page_and_apart(self):
        page_w, page_h, corners = skeletons.pack([(str(i), 17 * i % 90 + 5, 31 * i % 70 + 5) for i in range(30)] + [("banner", 700, 20)])
        boxes = [(x, y, x + w, y + h) for (_, w, h), (x, y) in corners.items()]
        self.assertTrue(all(right < page_w and bottom < page_h for _, _, right, bottom in boxes))
        for a, b in itertools.combinations(boxes, 2):
            self.assertTrue(a[2] < b[0] or b[2] < a[0] or a[3] < b[1] or b[3] < a[1])


if __name__ == "__main__":
    unittest.main()
