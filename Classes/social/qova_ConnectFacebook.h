// A prompt to connect with friends, on the layout of the connection dialog; its button closes it. Nothing
// opens it, and it has no keys and no sounds of its own as it comes.
#pragma once

#include "Classes/app/Dialog.h"

class qova_ConnectFacebook : public Dialog {
public:
    static qova_ConnectFacebook* create() { return engine::makeAndInit<qova_ConnectFacebook>(); }
    bool init();

private:
    void onClose();
};
