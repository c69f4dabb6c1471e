#pragma once
// Customers and kinds of jewellery take turns 1..5, one step per visit of the
// shop hall: from 0 the sequence is 1, 2, 3, 4, 5, 1, 2, ...

// The number after `current` in the rotation.
int nextInRotation(int current);
// The counter that makes `next` (1..5) come on the following turn; -1 for anything else.
int rotationBefore(int next);
// The workshop scene of a kind of jewellery (1 necklace .. 5 brooch); 0 for anything else.
int workshopSceneOf(int guanKa);
