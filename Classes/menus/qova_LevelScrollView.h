// The scroll view of a map that is laid out in pages, each the height of the screen, page 1 at the bottom.
// While the content moves it reports the page at the bottom of the view as "adjust_scroll_view", with the
// page times the direction: negative while the content moves up, back towards page 1.
#pragma once

#include "engine/ui/ScrollView.h"

class qova_LevelScrollView : public engine::ScrollView {
public:
    static qova_LevelScrollView* create() { return engine::makeAndInit<qova_LevelScrollView>(); }
    bool init();

    // The height of one page, and the number of the last, in this screen's points.
    static float pageHeight();
    static int lastPage();

    // A touch that begins in the view's first tenth of a second is refused.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    // The content coasts on in steps of the last drag's, each 0.95 of the one before.
    void onTouchEnded(const engine::Touch& touch) override;

    void adjustScrollView(float offsetY);
    void deaccelerateScrolling(float);
    // Holds the content within its range; glides there when `animated`.
    void relocateContainer(bool animated);

    // Shows the top of page `index`, one above the bottom, and remembers the page.
    void SetPage(int index, float = 0);
    // Shows that level's page, with the level as near its middle as the map allows.
    void SetCurPage(int level);
    int GetCurPage() const { return curPage_; }

private:
    void stopCoasting();

    int curPage_ = 0;
    std::int32_t createdAt_ = 0;  // milliseconds of the wall clock; only differences count
    float lastOffset_ = 0;
    engine::Vec2 coastStep_{};
};
