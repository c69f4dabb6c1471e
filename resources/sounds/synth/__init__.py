"""Sound synthesis for the game: tones made by sox, shaped and mixed here, encoded by lame."""
