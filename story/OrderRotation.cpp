/*
 * Steps 1-based turn counters forward and back round a fixed count, and finds a kind's scene in
 * the kinds table.
 */
#include "story/OrderRotation.h"

#include "workshops/JewelleryKinds.h"

namespace {

// With a count of 5, 4 gives 5, while 5, 0 and -1 give 1.
int nextOf(int current, int count) { return current >= 0 && current < count ? current + 1 : 1; }
int before(int next, int count) { return next >= 1 && next <= count ? next - 1 : -1; }

}  // namespace

int kindCount() { return static_cast<int>(jewelleryKinds().size()); }

int nextKind(int current) { return nextOf(current, kindCount()); }
int nextCustomer(int current) { return nextOf(current, kCustomerCount); }
int kindBefore(int next) { return before(next, kindCount()); }
int customerBefore(int next) { return before(next, kCustomerCount); }

int workshopSceneOf(int guanKa) {
    const JewelleryKind* kind = jewelleryKind(guanKa);
    return kind ? kind->scene : 0;
}
