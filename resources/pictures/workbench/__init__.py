"""The cutting bench the necklace and the ring share: the vise and where it
stands, the raw stones and their crust, hammer, laser, cushion and gauge, the
cut gems, the room around the bench and the pickers' panels."""
