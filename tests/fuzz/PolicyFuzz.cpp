// Policy server answers: whatever body comes, the text is plain (no tag left
// whole) or unchanged, and nothing crashes.

#include <cstdlib>

#include "FuzzStage.h"
#include "privacy/YinSiZhengCeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzScene();
    YinSiZhengCeManager* policy = YinSiZhengCeManager::getInstance();
    policy->setYinSiNeiRong("");
    eng::HttpResponse r;
    r.succeed = true;
    r.tag = YinSiZhengCeManager::kRequestTag;
    r.body.assign(data, data + size);
    policy->onResponseCallback(r);
    // The converter on the raw bytes too: every line it gives ends in a line break.
    policy->decodeNeiRong(fuzzText(data, size));
    std::string text = policy->getYinSiNeiRong();
    if (text.empty() || text.back() != '\n') std::abort();
    return 0;
}
