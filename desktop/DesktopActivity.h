// Stands where a phone has its activity, for as long as it lives. It has no payments and no ads: a purchase
// or a video completes, free, after a moment. There is no social plugin.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/java/JavaHandlers.h"

namespace desktop {

class DesktopActivity : private engine::Ref {
public:
    DesktopActivity();

private:
    void answerAfter(float seconds, std::function<void()> answer);

    engine::JavaHandlers handlers_;
    int answersPromised_ = 0;
};

}  // namespace desktop
