#pragma once
#include "app/BaseView.h"

// The logo shown at start; half a second later the title follows.
class LogoView : public BaseView {
public:
    void onRun() override;
};
