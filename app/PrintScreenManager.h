#pragma once
// Holds the screenshot: one window-sized picture of the scene's own layer
// (no bar, popups or effects), kept for the whole run and drawn again for each
// snapshot, and writes it out once per snapshot for the host to save or send.

#include "engine/base/Ref.h"

namespace eng {
class RenderTexture;
}

// What the host is asked to do once the file exists.
enum PRINTSCREEN_ACTION : int {
    PRINTSCREEN_NONE = 0,
    PRINTSCREEN_SAVE = 1,   // add it to the photo collection
    PRINTSCREEN_EMAIL = 2,  // attach it to an e-mail
};

class PrintScreenManager {
public:
    static PrintScreenManager* getInstance();

    // Draws MainLayer into the picture and returns it (null only if no picture can be made).
    eng::RenderTexture* printScreen();
    eng::RenderTexture* getPicture() const { return picture.get(); }

    // Writes the file if this snapshot has not been written yet, then asks the host 0.3 s later.
    void beginSavePrintScreen();
    void savePrintScreen();
    void sendEmailPrintScreen();
    // The host call for the current action.
    void savePrintScreening();

    virtual bool getSaved() const { return saved; }
    virtual int getAction() const { return action; }
    virtual void setAction(int a) { action = a; }

    // Forgets the picture and the state (a new run in the same process: tests).
    void reset();

protected:
    PrintScreenManager() = default;
    virtual ~PrintScreenManager() = default;

private:
    // The host call for the current action, 0.3 s from now.
    void askHostSoon();

    eng::RefPtr<eng::RenderTexture> picture;
    bool saved = false;
    int action = PRINTSCREEN_NONE;
};
