"""Sounds: the catalogue modules of resources/sounds describe each sound; the
synth package there renders it with sox and encodes it to MP3 with lame."""

import json
import os

from product import Product, digest, source_digest
from sources import SourceError, catalogue_modules, read_bytes


def products(sources: str):
    folder = os.path.join(sources, "sounds")
    # A sound depends on the synth package and on the module that describes it.
    synth = source_digest(os.path.join(folder, "synth"))
    made = {}
    for module in catalogue_modules(folder, "sounds"):
        listing = getattr(module, "sounds", None)
        if listing is None:
            continue
        for name, sound in listing().items():
            if not name.endswith(".mp3"):
                raise SourceError(f"sounds/{module.__name__}: {name} does not end in .mp3")
            if name in made:
                raise SourceError(f"sound {name} is made twice")
            made[name] = (sound, digest(read_bytes(module.__file__)))
    for name, (sound, module_code) in sorted(made.items()):
        recipe = json.dumps(sound.recipe(), sort_keys=True)
        yield Product(name, digest("sound", synth, module_code, recipe), make=sound.render, needs={"sox", "lame"},
                      cost=sound.cost())
