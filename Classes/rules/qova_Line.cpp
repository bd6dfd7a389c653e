/*
 * Shows a band that flows without end: three copies of one picture slide side by side behind a
 * stencil of that same picture, and the frame update moves them on.
 */
#include "Classes/rules/qova_Line.h"

#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kPicture = "UI/xian.png";
constexpr int kFirstTag = 100;
constexpr int kCopies = 3;
constexpr float kStepPerFrame = 2;

}  // namespace

qova_Line* qova_Line::createMaskedSprite() {
    Sprite* window = Sprite::create(kPicture);
    window->setAnchor({0, 0.5f});

    qova_Line* line = create();
    line->setAnchor({0.5f, 0});
    line->setSize(window->size());
    line->setStencil(window);
    line->setAlphaThreshold(0);
    for (int i = 0; i < kCopies; ++i) {
        Sprite* copy = Sprite::create(kPicture);
        copy->setPosition({i * copy->size().width, 0});
        line->addChild(copy, 0, kFirstTag + i);
    }
    line->scheduleUpdate();
    return line;
}

void qova_Line::update(float) {
    const float width = size().width;
    for (int i = 0; i < kCopies; ++i) {
        Node* copy = findChild(kFirstTag + i);
        // One that has run out of the window goes back to the end of the queue.
        const float x = copy->position().x + kStepPerFrame;
        // At a width of 100, copies at 0, 100 and 200 step to 2, 102 and 202. The last is past 200
        // and goes to -98, right behind the one at 2, so no gap opens.
        copy->setPosition({x > 2 * width ? x - kCopies * width : x, 0});
    }
}
