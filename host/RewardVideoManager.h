#pragma once
// Unlocking of advertised items by watching an advertisement. For now it only
// keeps the "a reward video is ready" flag and notes the host's events; the
// lock table and the badges grow here.

class RewardVideoManager {
public:
    static RewardVideoManager* getInstance();

    // The host has a reward video loaded.
    virtual bool getRewardVideoSuccess() const { return RewardVideoSuccess; }
    virtual void setRewardVideoSuccess(bool ready) { RewardVideoSuccess = ready; }

    // Shows or hides every lock badge.
    void setRewardIconVisible(bool visible);
    // An advertisement closed; `watched` when it ran to the end.
    void onRewardVideoClose(bool watched);

    // Back to a fresh process (tests start each case from here).
    void reset();

protected:
    RewardVideoManager() = default;
    virtual ~RewardVideoManager() = default;

private:
    bool RewardVideoSuccess = false;
};
