// Rows from the top down, in a window that scrolls.
#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine {

class ListView : public Widget {
public:
    static ListView* create() { return make<ListView>(); }
    ListView();

    // The row is centred in the list's width and takes as much height as its bounds have.
    void addRow(Node* row);
    void removeAllRows();
    void setSpacing(float spacing);

    void setTouchEnabled(bool enabled) override;

protected:
    void onResized() override { arrange(); }

private:
    void arrange();

    RefPtr<ScrollView> view_;
    float spacing_ = 0;
};

}  // namespace engine
