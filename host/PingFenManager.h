#pragma once
// The rating prompt's check, made each time the shop hall loads: every third
// entry of a run shows the prompt, until the player has once agreed to rate.

// Opens the prompt. The application frame sits above the host bridge, so the
// top wires the prompt's view in at launch; unset, the check opens nothing.
using RatingPromptOpener = void (*)();
void setRatingPromptOpener(RatingPromptOpener opener);

class PingFenManager {
public:
    static PingFenManager* getInstance();
    // True when the prompt was shown.
    bool check_add_pingfen();

    // Shop-hall entries since the prompt last came (memory only).
    virtual int getChuXianLevel() const { return ChuXianLevel; }
    virtual void setChuXianLevel(int level) { ChuXianLevel = level; }

    // Back to a fresh process (tests start each case from here).
    void reset() { ChuXianLevel = 0; }

protected:
    PingFenManager() = default;
    virtual ~PingFenManager() = default;

private:
    int ChuXianLevel = 0;
};
