#pragma once
// The game's one door to the host application: advertising, splash, exit,
// device language, store links, screenshot saving and sharing. Each call goes
// to one host method (host/HostBridge.h); this class also keeps the banner
// state and lifts the game layers while a banner is shown.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// Makes the policy window (null until the privacy code provides one).
using PolicyWindowFactory = eng::RefPtr<eng::Node> (*)();
void setPolicyWindowFactory(PolicyWindowFactory factory);

// Stands before every link that leaves the game: shown the way out, it calls
// `leave` only when a grown-up has passed it. None set: links leave at once.
using LinkGate = std::function<void(std::function<void()> leave)>;
void setLinkGate(LinkGate gate);
// Runs `leave` once the gate lets the player through (at once without a gate).
void throughLinkGate(std::function<void()> leave);

// Where the banner meets the game's screens. The application frame sits above
// the host bridge, so the top wires it in at launch; unset, no screen wants a
// banner and nothing is lifted.
struct BannerStage {
    // The layers lifted above a shown banner (the screens' layers), in order.
    std::vector<eng::Node*> (*layers)() = nullptr;
    // The current screen is one that shows the banner.
    bool (*wantsBanner)() = nullptr;
};
void setBannerStage(BannerStage stage);

class SDKManager {
public:
    static SDKManager* getInstance();

    // The game currently wants a banner.
    virtual bool getBannerVisible() const { return BannerVisible; }
    virtual void setBannerVisible(bool v) { BannerVisible = v; }
    // The host has reported a loaded banner.
    virtual bool getBannerSuccess() const { return BannerSuccess; }
    virtual void setBannerSuccess(bool v) { BannerSuccess = v; }

    // --- banner ---
    void showBanner();
    void hideBanner();
    // The host's height, read as a leading integer, plus a 15 pixel margin.
    int getBannerHeight();
    // Shows the backdrop and lifts MainLayer and UiLayer when a wanted banner has loaded.
    void changeBanner();
    // Host callbacks.
    void onBannerSuccess();
    void onBannerClose();

    // --- full-screen advertising ---
    void showInterstial();
    void showRewardVideo();
    bool isRewardVideoLoader();
    void showSplash();
    void onAllInit();

    // --- device and store ---
    // Asks the host for the device language and selects it.
    void getLanguage();
    void onExit();
    // Links out of the game (a promoted app, our store page, our other games): through the link gate.
    void onApp(const std::string& link);
    // Our store page, through the link gate; `asked` runs once the gate is passed and the host asked.
    void onCommon(std::function<void()> asked = nullptr);
    void showCommon();

    // --- screenshots ---
    // Where to write the screenshot; nullopt when the host cannot say, "" to cancel.
    std::optional<std::string> getSDPictures();
    void savePrintScreen();
    void sendEmailPrintScreen();

    // Opens the policy window above every layer, through the factory above.
    void onYinSiZhengCe();

    // Back to a fresh process (tests start each case from here).
    void reset();

protected:
    SDKManager() = default;
    virtual ~SDKManager() = default;

private:
    void placeLayers(float y);
    void setBackdropVisible(bool visible);

    bool BannerVisible = false;
    bool BannerSuccess = false;
};
