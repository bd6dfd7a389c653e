"""What the two kinds of sound share: samples in memory, sox, and the timing of a MIDI file."""
