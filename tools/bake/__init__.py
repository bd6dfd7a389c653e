"""Turns the readable sources in Resources/ into the files that the game loads. See docs/resources.md."""
