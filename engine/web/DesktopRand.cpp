// rand() and srand() as the desktop's C library has them (glibc's additive feedback
// generator, TYPE_3), in place of the browser C library's own: particles and the game's
// random choices draw from rand(), so a run in the page draws the same sequence as the
// same run on the desktop, seeded with the driver's `seed` or not.

#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace {

struct Generator {
    static constexpr int kDegree = 31, kSeparation = 3, kWarmUp = 310;
    int32_t state[kDegree];
    int front = kSeparation, rear = 0;

    explicit Generator(unsigned seed) { reseed(seed); }

    void reseed(unsigned seed) {
        if (seed == 0) seed = 1;
        state[0] = static_cast<int32_t>(seed);
        for (int i = 1; i < kDegree; ++i) {
            // 16807 * previous mod (2^31 - 1), without overflow (Schrage's method)
            int32_t hi = state[i - 1] / 127773, lo = state[i - 1] % 127773;
            int32_t word = 16807 * lo - 2836 * hi;
            state[i] = word < 0 ? word + 2147483647 : word;
        }
        front = kSeparation;
        rear = 0;
        for (int i = 0; i < kWarmUp; ++i) next();
    }

    int next() {
        uint32_t sum = static_cast<uint32_t>(state[front]) + static_cast<uint32_t>(state[rear]);
        state[front] = static_cast<int32_t>(sum);
        front = (front + 1) % kDegree;
        rear = (rear + 1) % kDegree;
        return static_cast<int>(sum >> 1);
    }
};

std::mutex g_mutex;
Generator g_generator(1);  // an unseeded run starts as srand(1), as C wants

}  // namespace

extern "C" {

void srand(unsigned seed) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_generator.reseed(seed);
}

int rand() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_generator.next();
}

}  // extern "C"
