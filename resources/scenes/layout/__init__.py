"""Builders the layouts made from the drawings share: scene-file nodes, and the
cutting bench (vise, gauge, tool cushion, picker panels) of the necklace and
the ring."""
