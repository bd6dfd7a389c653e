// Tells the player that the social network is out of reach: that there is no network and to try again, or
// that connecting failed. The social manager opens it; the OK button or any key closes it. Each one that the
// manager opens stacks over the last, and each counts as open once.
#pragma once

#include "Classes/app/Dialog.h"

class qova_ConnectLayout : public Dialog {
public:
    // Its draw order on the running scene, where its tag is dialogTag::kConnect.
    static constexpr int kZ = 20;
    // Modes of TitShow.
    static constexpr int kTryAgain = 0;
    static constexpr int kFailed = 1;

    static qova_ConnectLayout* create() { return engine::makeAndInit<qova_ConnectLayout>(); }
    bool init();
    void onExit() override;
    void onKeyReleased(engine::Key) override;

    // Shows the words of that mode; any other mode leaves the words as they are.
    void TitShow(int mode);
    // Removes the dialog at once, without its closing clip.
    void close();

private:
    void onOk();
};
