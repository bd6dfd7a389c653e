// A menu for scrolling content: it lets every touch pass on, so a drag that starts on a button still scrolls,
// and it activates an item only for a short tap. It starts at the middle of the screen.
#pragma once

#include "engine/ui/Menu.h"

class MenuEx : public engine::Menu {
public:
    static MenuEx* create() { return engine::make<MenuEx>(); }
    MenuEx();

    // The item that was touched first stays selected.
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch& touch) override;
};
