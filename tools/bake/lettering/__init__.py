"""Draws the glyphs of an installed face in a style, and lays them out for the engine."""
