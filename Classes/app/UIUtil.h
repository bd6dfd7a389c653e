// What many screens share: the dim behind a dialog, which also counts the dialog as open, and menu items
// that shrink while they are pressed.
#pragma once

#include "Classes/app/Shared.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

class UIUtil {
public:
    using Action = engine::MenuItem::ActivateHandler;

    // The dim is a child of the node that it is shown on, so a dialog there needs a z of at least this.
    static constexpr int kDimZ = 10;
    static constexpr int kDimTag = 1234567;

    static UIUtil* sharedUIUtil() { return Shared<UIUtil>::get(); }

    // Every call must be matched by one `hideBackLayer`, or the back key stays dead.
    void showBackLayer(engine::Node* node, bool instant);
    void hideBackLayer(engine::Node* node);

    engine::MenuItem* createMenuItemSpriteBySprite(engine::Sprite* normal, engine::Sprite* pressed,
                                                   Action action);
    // The map's button for a level, with its number and the stars earned on it.
    engine::MenuItem* createMenuItemSprite(engine::Sprite* normal, engine::Sprite* pressed, Action action,
                                           int stars, int level);
};
