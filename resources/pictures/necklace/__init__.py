"""The necklace workshop's pictures and the layout numbers its scenes share."""

# The shape picker offers the first six cuts of art.cut_gems.CUTS.
CUT_COUNT = 6
