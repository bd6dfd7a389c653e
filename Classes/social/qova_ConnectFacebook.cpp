/*
 * Shows a prompt whose one button clicks and then closes it through the dialog's usual way out.
 */
#include "Classes/social/qova_ConnectFacebook.h"

#include "Classes/app/Sound.h"

bool qova_ConnectFacebook::init() {
    if (!loadLayout("CONNECT_LAYOUT", {.in = "layout_in", .out = "layout_out"})) return false;
    bindButton("btn_ok", &qova_ConnectFacebook::onClose);
    return true;
}

void qova_ConnectFacebook::onClose() {
    playSound("btnClick");
    close();
}
