#pragma once
// Customers and kinds of jewellery take turns 1..5, one step per visit of the
// shop hall: from 0 the sequence is 1, 2, 3, 4, 5, 1, 2, ...

// The number after `current` in the rotation.
int nextInRotation(int current);
// The workshop scene of a kind of jewellery (1 necklace .. 5 brooch); 0 for anything else.
int workshopSceneOf(int guanKa);
