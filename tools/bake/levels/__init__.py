"""The parts of a level source: the kinds it may name, the symbols it is drawn with, and its board."""
