"""Shared drawing kit for the game's pictures: palette, SVG document, shapes, icons."""
