#pragma once
// Customers and kinds of jewellery take turns, one step per visit of the shop
// hall: the kinds over the rows of the kinds table (workshops/JewelleryKinds),
// 1, 2, ... up to the last kind and round again; the customers over the five
// customer figures the same way. With as many kinds as customers each customer
// brings the kind of her own number.

// How many kinds take turns: the rows of the kinds table.
int kindCount();
// How many customers take turns: the figures drawn for the shop hall.
constexpr int kCustomerCount = 5;

// The kind after `current` in its rotation, and the customer after `current` in hers.
int nextKind(int current);
int nextCustomer(int current);
// The counter that makes `next` come on the following turn; -1 outside 1..kindCount() (1..kCustomerCount).
int kindBefore(int next);
int customerBefore(int next);
// The workshop scene of a kind of jewellery (1 necklace .. 5 brooch); 0 for anything else.
int workshopSceneOf(int guanKa);
