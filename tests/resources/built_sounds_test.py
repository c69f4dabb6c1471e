"""The built sounds as the game hears them. They are decoded the way the game's
decoder does it (libmpg123, behind SDL_mixer, which honours the encoder delay
and padding that lame writes into the first frame), compared with what the
sound sources say each sound is:

- every sound comes out exactly as long as its source, so nothing is added in
  front of it (a tap's click is heard at once) and a loop (the music, the
  dryer, the oven) runs on into its start without a gap;
- it starts at once: sound within the first 5 ms;
- every effect is about as loud as every other (3 dB at most between the
  loudest and the softest, by the measure of resources/sounds/synth/loudness.py:
  the loudest 0.4 s, K-weighted, measured by sox's filters), and the music
  lies below the softest of them.

    built_sounds_test.py RESOURCES SOUND_SOURCES
"""

import ctypes
import ctypes.util
import importlib.util
import os
import subprocess
import sys
import unittest
from array import array

RESOURCES = SOURCES = None

# libmpg123's numbers (mpg123.h).
ADD_FLAGS, GAPLESS, QUIET = 2, 0x40, 0x20
MONO_OR_STEREO, FLOAT_32 = 3, 0x200
OK, DONE, NEW_FORMAT = 0, -12, -11

LEAD_SECONDS = 0.005
SILENT = 10 ** (-60 / 20)
SPREAD_DB = 3.0


def mpg123():
    lib = ctypes.CDLL(ctypes.util.find_library("mpg123") or "libmpg123.so.0")
    lib.mpg123_new.restype = ctypes.c_void_p
    lib.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
    for name in ("mpg123_param", "mpg123_format_none", "mpg123_format", "mpg123_open", "mpg123_getformat",
                 "mpg123_read", "mpg123_close", "mpg123_delete"):
        getattr(lib, name).argtypes = None
    lib.mpg123_param.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_long, ctypes.c_double]
    lib.mpg123_format_none.argtypes = [ctypes.c_void_p]
    lib.mpg123_format.argtypes = [ctypes.c_void_p, ctypes.c_long, ctypes.c_int, ctypes.c_int]
    lib.mpg123_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    lib.mpg123_getformat.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_long), ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_int)]
    lib.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t, ctypes.POINTER(ctypes.c_size_t)]
    lib.mpg123_close.argtypes = [ctypes.c_void_p]
    lib.mpg123_delete.argtypes = [ctypes.c_void_p]
    lib.mpg123_init()
    return lib


def decode(lib, path):
    """(interleaved float samples, channels, rate) as a gapless decoder gives them."""
    handle = lib.mpg123_new(None, None)
    try:
        lib.mpg123_param(handle, ADD_FLAGS, GAPLESS | QUIET, 0.0)
        lib.mpg123_format_none(handle)
        for rate in (22050, 44100, 48000):
            lib.mpg123_format(handle, rate, MONO_OR_STEREO, FLOAT_32)
        if lib.mpg123_open(handle, path.encode()) != OK:
            raise OSError(f"libmpg123 cannot open {path}")
        rate, channels, encoding = ctypes.c_long(), ctypes.c_int(), ctypes.c_int()
        lib.mpg123_getformat(handle, ctypes.byref(rate), ctypes.byref(channels), ctypes.byref(encoding))
        out = bytearray()
        buffer = ctypes.create_string_buffer(1 << 16)
        done = ctypes.c_size_t()
        while True:
            result = lib.mpg123_read(handle, buffer, len(buffer), ctypes.byref(done))
            out += buffer.raw[:done.value]
            if result == DONE:
                break
            if result not in (OK, NEW_FORMAT):
                raise OSError(f"libmpg123 cannot decode {path} ({result})")
        lib.mpg123_close(handle)
        return array("f", bytes(out)), channels.value, rate.value
    finally:
        lib.mpg123_delete(handle)


def sources():
    """{runtime name: Sound} of every sound source."""
    sys.path.insert(0, SOURCES)
    made = {}
    for name in sorted(os.listdir(SOURCES)):
        if name.endswith(".py") and not name.startswith("_"):
            spec = importlib.util.spec_from_file_location(f"built_sounds_{name[:-3]}", os.path.join(SOURCES, name))
            module = importlib.util.module_from_spec(spec)
            spec.loader.exec_module(module)
            made.update(module.sounds())
    return made


class BuiltSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = sources()
        from synth import loudness as heard
        cls.heard = heard
        lib = mpg123()
        cls.decoded = {name: decode(lib, os.path.join(RESOURCES, name)) for name in cls.sounds}

    def loudness(self, name):
        samples, channels, rate = self.decoded[name]
        weighted = subprocess.run(["sox", "-t", "f32", "-r", str(rate), "-c", str(channels), "-", "-t", "f32", "-",
                                   *self.heard.K_WEIGHTING], input=samples.tobytes(), capture_output=True,
                                  check=True).stdout
        return self.heard.loudness(array("f", weighted), channels, rate)

    def test_every_sound_is_exactly_as_long_as_its_source(self):
        self.assertGreater(len(self.sounds), 30)
        for name, sound in self.sounds.items():
            samples, channels, rate = self.decoded[name]
            with self.subTest(name):
                self.assertEqual(rate, self.heard.RATE)
                self.assertEqual(len(samples) // channels, sound.frames(), "nothing before it, nothing after it")

    def test_every_sound_starts_at_once(self):
        for name in self.sounds:
            samples, channels, rate = self.decoded[name]
            first = next((i // channels for i, v in enumerate(samples) if abs(v) > SILENT), len(samples))
            with self.subTest(name):
                self.assertLess(first / rate, LEAD_SECONDS, f"silent for {1000 * first / rate:.1f} ms")

    def test_loops_run_on_into_their_start(self):
        loops = [name for name, sound in self.sounds.items() if sound.loop]
        self.assertIn("sound/bg.mp3", loops)
        for name in loops:
            samples, channels, rate = self.decoded[name]
            edge = int(LEAD_SECONDS * rate) * channels
            with self.subTest(name):
                # Round the seam, the end followed by the start: no stretch of 5 ms is silent.
                seam = samples[-4 * edge:] + samples[:4 * edge]
                quiet = max(len(run) for run in bytes(int(abs(v) <= SILENT) for v in seam).split(b"\0"))
                self.assertLess(quiet, edge, "a gap where it comes round")

    def test_effects_are_about_as_loud_as_one_another_and_the_music_is_below(self):
        levels = {name: self.loudness(name) for name in self.sounds}
        music = {name for name, sound in self.sounds.items() if sound.loudness <= self.heard.MUSIC}
        self.assertEqual(music, {"sound/bg.mp3"})
        effects = {name: level for name, level in levels.items() if name not in music}
        loudest, softest = max(effects, key=effects.get), min(effects, key=effects.get)
        self.assertLessEqual(effects[loudest] - effects[softest], SPREAD_DB,
                             f"{loudest} at {effects[loudest]:.1f} LUFS, {softest} at {effects[softest]:.1f}")
        self.assertLess(levels["sound/bg.mp3"], effects[softest])


if __name__ == "__main__":
    RESOURCES, SOURCES = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
