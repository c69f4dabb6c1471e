#pragma once
// The automation driver's `next-order KIND [CUSTOMER]`: the next visit of the
// shop hall hands out this kind of jewellery (1 necklace .. 5 brooch) from this
// customer (by default the one who comes with that kind in the game's own
// turns), so a script reaches any workshop straight from a fresh data folder.

void registerOrderDriverCommands();
