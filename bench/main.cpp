// Google Benchmark's main, with the benchmarks over a played order registered first.

#include <benchmark/benchmark.h>

namespace bench {
void registerOrderBenchmarks();
}

int main(int argc, char** argv) {
    bench::registerOrderBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
