"""Sounds: the catalogue modules of resources/sounds describe each sound; the
synth package there renders it with sox and encodes it to MP3 with lame."""

import json
import os

from product import Product, digest, source_digest
from sources import catalogue_modules, listing, problem, read_bytes


def products(sources: str):
    folder = os.path.join(sources, "sounds")
    # A sound depends on the synth package and on the module that describes it.
    synth = source_digest(os.path.join(folder, "synth"))
    made = {}
    for module in catalogue_modules(folder, "sounds"):
        for name, sound in listing(module, "sounds", "sounds").items():
            if not name.endswith(".mp3") or name in made:
                problem(f"sounds/{os.path.basename(module.__file__)}: {name} "
                        + ("is made twice" if name in made else "does not end in .mp3"))
                continue
            made[name] = (sound, digest(read_bytes(module.__file__)))
    for name, (sound, module_code) in sorted(made.items()):
        recipe = json.dumps(sound.recipe(), sort_keys=True)
        yield Product(name, digest("sound", synth, module_code, recipe), make=sound.render, needs={"sox", "lame"},
                      cost=sound.cost())
