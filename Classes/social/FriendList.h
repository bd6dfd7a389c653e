// What the dialogs that list friends share: rows with a friend's picture in a scrolling list, rows that can
// be ticked beside a box that ticks them all, and the prompt that asks a player who is not logged in to
// connect.
#pragma once

#include "Classes/app/Dialog.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

namespace friends {

inline constexpr const char* kRowFont = "UI/Export/json/res/text_font.fnt";
inline constexpr engine::Colour kRowInk{145, 49, 51};

// Whether a friend without a picture gets the default face or an empty frame.
enum class Fallback { DefaultFace, EmptyFrame };

// A row takes the size of its background, and its position is the background's middle.
engine::Node& addBackground(engine::Node& row, std::string_view picture);
// Centres `node` on the background at `x`, `lift` points above its middle.
void placeOn(engine::Node& node, const engine::Node& background, float x, float lift = 0);
// A frame centred on the background at `x`, and in it the picture of `id` from the avatar cache. Missing or
// no picture at all, it shows the fallback.
void addAvatar(engine::Node& background, float x, std::string_view id, Fallback fallback);
// A button of two pictures; the pressed one sinks.
engine::MenuItem* makeItem(std::string_view picture, std::string_view pressed,
                           engine::MenuItem::ActivateHandler action);
// A menu of short taps that lets a drag through to the list.
void addMenu(engine::Node& parent, std::initializer_list<engine::MenuItem*> items);

}  // namespace friends

// The way out of the social dialogs: the close button, or any key once keys are on, with a click and the
// layout's clip "layou_out".
class SocialDialog : public Dialog {
public:
    void onKeyReleased(engine::Key) override;

protected:
    void onClose();
    void onExit() override;
};

// A dialog with one list of rows in the layout's "Image_15", which a rebuild replaces whole. Rows stand
// `columns` to a line from the top down, with 10 points to spare at either end.
class FriendListDialog : public SocialDialog {
protected:
    struct Grid {
        int rows = 0;
        int columns = 1;
        float rowHeight = 0;
        float shift = 0;      // of every row's middle, to the right
        engine::Vec2 origin;  // of the scroll view in the list area
    };
    using RowMaker = std::function<engine::Node*(int index)>;

    void fillList(const Grid& grid, const RowMaker& makeRow);
    engine::Node& listArea() const { return find("Image_15"); }
    engine::ScrollView* listView() const { return view_.get(); }

    void onExit() override;

private:
    engine::WeakPtr<engine::ScrollView> view_;
};

class TickListDialog;

// A friend's row with a box that ticks it. It starts ticked.
class TickRow : public engine::Node {
public:
    bool isSelected() const { return selected_; }
    const std::string& friendId() const { return friendId_; }
    // Unticking a row also clears the box that ticks them all; ticking it leaves that box alone.
    void ChangeSelect();
    void ChangeTo(bool selected);

protected:
    void setList(TickListDialog* list) { list_ = list; }
    // The row places it, and puts it in its menu.
    engine::MenuItem* makeCheckBox();

    std::string friendId_;

private:
    bool selected_ = true;
    engine::WeakPtr<engine::Node> tick_;
    engine::WeakPtr<TickListDialog> list_;
};

// A list of friends to tick, and a button that sends to those ticked. The layout's "btn_ask" and
// "ckb_SelectAll" only mark where that button and the box that ticks them all stand, over "asklife_panel".
class TickListDialog : public FriendListDialog {
public:
    void selectAll();
    void NoSelectAll();
    bool isAllSelected() const { return allSelected_; }

protected:
    void addSendButton(std::function<void()> onSend);
    void setRows(std::vector<engine::WeakPtr<TickRow>> rows) { rows_ = std::move(rows); }
    // Of the ticked rows, in list order, joined by ",".
    std::string tickedIds() const;

private:
    bool allSelected_ = true;
    engine::WeakPtr<engine::Node> allTick_;
    std::vector<engine::WeakPtr<TickRow>> rows_;
};

// Asks a player who is not logged in to connect. Connecting closes it at once.
class ConnectPrompt : public SocialDialog {
protected:
    bool init(std::string_view layoutName);

private:
    void onSend();
};
