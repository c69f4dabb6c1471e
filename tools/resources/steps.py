"""Gathers the products of every kind of source."""

import step_language
import step_particles
import step_pictures
import step_scenes
import step_sounds
from sources import problem

STEPS = (step_pictures, step_sounds, step_language, step_scenes, step_particles)


def collect(sources: str):
    products, seen = [], {}
    for step in STEPS:
        for p in step.products(sources):
            if p.name in seen:
                problem(f"{p.name} is made twice (by {seen[p.name]} and {step.__name__})")
                continue
            seen[p.name] = step.__name__
            products.append(p)
    return products
