#pragma once
// Fetches the privacy-policy text once per run, on the first arrival at the title.

class YinSiZhengCeManager {
public:
    static YinSiZhengCeManager* getInstance();
    void addYinSiHttp();
    int getRequestCount() const { return requests_; }

private:
    YinSiZhengCeManager() = default;
    int requests_ = 0;
};
