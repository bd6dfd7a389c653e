/*
 * Turns a layout file into a node tree with its clips attached, and supplies the hidden parent for
 * widgets that were asked for and not found. A LayoutReader reads one file: the type member picks
 * a maker for each node, the common members are laid over what the maker built, and the children
 * are built against the finished size of their parent. Faults are noted in the document as reading
 * goes on and are judged once at the end. An inner layout gets a reader of its own, linked to the
 * outer one.
 */
#include "engine/ui/Layout.h"

#include <cmath>

#include "engine/animation/Armature.h"
#include "engine/core/Director.h"
#include "engine/core/Misses.h"
#include "engine/io/Files.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace engine {
namespace {

Size readSize(const Json& json, Size parent) {
    if (json.isText()) return json.oneOf<Size>({{"screen", director().visibleSize()}, {"parent", parent}});
    const Vec2 size = json.point();
    if (size.x < 0 || size.y < 0) json.refuse("a size is not negative");
    return {size.x, size.y};
}

std::optional<Insets> readSlice(const Json& json) {
    if (!json.exists()) return std::nullopt;
    const auto margins = json.items(4);
    return Insets{margins[0].number(), margins[1].number(), margins[2].number(), margins[3].number()};
}

// A member that is left out leaves the node as it is, which matters for the root of an inner layout.
void applyCommonMembers(Node& node, const Json& json, Size parent) {
    node.setName(json["name"].textOr(node.name()));
    node.setTag(json["tag"].integerOr(node.tag()));
    node.setZ(json["z"].integerOr(node.z()));
    node.setAnchor(json["anchor"].pointOr(node.anchor()));
    if (json["size"].exists()) node.setSize(readSize(json["size"], parent));

    const Pose pose = readPose(json);
    // Added to what the node already has, because the root of an inner layout gets these members
    // twice: first from its own file, then from the node that includes it. In a parent of 200 by
    // 100, a pin of (0.5, 0.5) and a position of (10, 0) move a new node to (110, 50). Scales
    // multiply, so 2 inside and 0.5 outside give 1.
    node.setPosition(node.position() + parent.at(json["pin"].pointOr({})) + pose.position);
    node.setScale(node.scale() * pose.scale);
    node.setRotation(node.rotation() + pose.rotation);
    node.setVisible(json["visible"].flagOr(node.isVisible()));
    // Tested for, unlike the pose above, because this replaces the value: an inner root would
    // otherwise lose its own opacity, and likewise its colour.
    if (json["opacity"].exists()) node.setOpacity(static_cast<int>(std::lround(pose.opacity)));
    if (json["colour"].exists()) node.setColour(pose.colour);

    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        widget->setTouchEnabled(json["touch"].flagOr(widget->isTouchEnabled()));
        widget->setEnabled(json["enabled"].flagOr(widget->isEnabled()));
        widget->setBright(widget->isEnabled());
    }
}

// Reads one file. It keeps only a view of the file name and a pointer to the outer reader, so both
// must outlive the read; makeInnerLayout holds them on the stack until the inner read returns.
class LayoutReader {
public:
    // `outer` is the reader of the layout that includes this one.
    LayoutReader(std::string_view file, const LayoutReader* outer) : file_(file), outer_(outer) {}

    Node* read(Size parent) const {
        const JsonDocument document = JsonDocument::load(file_);
        const Json json = document.root();
        // Before the nodes, since makeArmature creates armatures by name while the tree is built.
        for (const Json& file : json["load"].itemsIfAny()) {
            if (const auto found = path(file)) armatures().load(*found);
        }
        Node* root = readNode(json["root"], parent);
        // After the tree, because readClips looks up each track's target in it.
        Timeline::Clips clips = readClips(json["clips"], *root);
        // Last of the reads: whatever nobody has asked for by now counts as unread, so a new
        // member has to be read above this line.
        document.refuseUnreadMembers();
        if (!document.ok()) {
            misses().report("layout", file_, document.fault());
            return nullptr;
        }
        Timeline::attach(*root, fileNameOf(file_), std::move(clips));
        return root;
    }

private:
    using Maker = Node* (LayoutReader::*)(const Json&, Size parent) const;

    Node* readNode(const Json& json, Size parent) const {
        if (!json.isObject()) json.refuse("expected a node");
        const auto maker = json["type"].oneOf<Maker>({
            {"node", &LayoutReader::makeNode},
            {"sprite", &LayoutReader::makeSprite},
            {"armature", &LayoutReader::makeArmature},
            {"particles", &LayoutReader::makeParticles},
            {"layout", &LayoutReader::makeInnerLayout},
            {"panel", &LayoutReader::makePanel},
            {"image", &LayoutReader::makeImage},
            {"button", &LayoutReader::makeButton},
            {"text", &LayoutReader::makeText},
            {"checkBox", &LayoutReader::makeCheckBox},
            {"slider", &LayoutReader::makeSlider},
            {"loadingBar", &LayoutReader::makeLoadingBar},
            {"list", &LayoutReader::makeList},
        });
        Node* node = (this->*maker)(json, parent);
        // A maker gives null when it cannot build its node. An empty one takes its place, so that
        // the common members and the children are still read. A broken inner layout thus leaves a
        // gap in the outer tree and does not fail the outer file.
        if (!node) node = Node::create();
        // Before the children, which take this node's size for their own sizes and pins.
        applyCommonMembers(*node, json, parent);

        auto* list = dynamic_cast<ListView*>(node);
        for (const Json& child : json["children"].itemsIfAny()) {
            Node* built = readNode(child, node->size());
            // A list places its rows itself, so the position that a row got from its own members
            // does not last.
            list ? list->addRow(built) : node->addChild(built);
        }
        return node;
    }

    Timeline::Clips readClips(const Json& json, Node& root) const {
        Timeline::Clips clips;
        for (const auto& [name, clip] : json.membersIfAny()) {
            clips[name] = readClip(clip, file_);
            for (const Tracks& tracks : clips[name].tracks) {
                if (!root.findNode(tracks.target))
                    clip["tracks"][tracks.target].refuse("no node has this name");
            }
        }
        return clips;
    }

    // Nothing is looked for on the strength of a faulty member, so one mistake is one line in the log.
    std::optional<std::string> path(const Json& json) const {
        const std::string text = json.text();
        return json.isText() ? std::optional(resolvePath(text, file_)) : std::nullopt;
    }

    PicturePtr picture(const Json& json) const { return readPicture(json, file_); }

    // Walks up the chain of including files. When a includes b and b includes a, the reader of b
    // finds a in its outer reader and the inclusion is refused; without this the reading would
    // never end.
    bool isWithin(std::string_view file) const { return file == file_ || (outer_ && outer_->isWithin(file)); }

    Node* makeNode(const Json&, Size) const { return Node::create(); }

    Node* makeSprite(const Json& json, Size) const {
        Sprite* sprite = Sprite::create(picture(json["picture"]));
        sprite->setBlend(readBlend(json["blend"]));
        sprite->setFlippedX(json["flipX"].flagOr(false));
        sprite->setFlippedY(json["flipY"].flagOr(false));
        return sprite;
    }

    Node* makeArmature(const Json& json, Size) const {
        const std::string name = json["armature"].text();
        if (!json["armature"].isText()) return nullptr;
        Armature* armature = Armature::create(name);
        if (const std::string movement = json["play"].textOr(""); !movement.empty()) armature->play(movement);
        return armature;
    }

    Node* makeParticles(const Json& json, Size) const {
        const auto file = path(json["file"]);
        return file ? Particles::create(*file) : nullptr;
    }

    Node* makeInnerLayout(const Json& json, Size parent) const {
        const auto file = path(json["file"]);
        if (!file) return nullptr;
        if (!isWithin(*file)) return LayoutReader(*file, this).read(parent);
        json["file"].refuse("a layout cannot hold itself");
        return nullptr;
    }

    Node* makePanel(const Json& json, Size) const {
        Panel* panel = Panel::create();
        // The fillOpacity member is looked at only beside a fill; alone it stays unread. Without a
        // fill the panel keeps its alpha of 0 and paints nothing.
        if (json["fill"].exists())
            panel->setFill(json["fill"].colour(), json["fillOpacity"].integerOr(kOpaque));
        panel->setClipsChildren(json["clip"].flagOr(false));
        return panel;
    }

    template <class Kind>
    Kind* makeWithPicture(const Json& picturePath) const {
        Kind* image = Kind::create();
        image->setPicture(picture(picturePath));
        return image;
    }

    Node* makeImage(const Json& json, Size) const {
        auto* image = makeWithPicture<ImageView>(json["picture"]);
        // Set after the picture: ImageView::setPicture takes the picture's size only while there
        // is no slice, so in the other order a sliced image with no size member would not get one.
        image->setSlice(readSlice(json["slice"]));
        return image;
    }

    Node* makeButton(const Json& json, Size) const {
        auto* button = makeWithPicture<Button>(json["picture"]);
        button->setSlice(readSlice(json["slice"]));
        button->setPressedPicture(picture(json["pressed"]));
        button->setDisabledPicture(picture(json["disabled"]));
        button->setZoomsOnPress(json["zoom"].flagOr(true));
        return button;
    }

    Node* makeText(const Json& json, Size) const {
        const auto font = path(json["font"]);
        if (!font) return nullptr;
        const std::string text = json["text"].textOr("");
        // Only a .ttf font reads fontSize; beside any other font the member stays unread for
        // refuseUnreadMembers to find.
        Label* label = font->ends_with(".ttf")
                           ? Label::createFromFace(text, *font, json["fontSize"].integer())
                           : Label::create(text, *font);
        label->setLineWidth(json["width"].numberOr(0));
        label->setAlignment(json["align"].oneOf<Align>(
            {{"left", Align::Left}, {"centre", Align::Centre}, {"right", Align::Right}}));
        return Text::create(label);
    }

    Node* makeCheckBox(const Json& json, Size) const {
        auto* box = makeWithPicture<CheckBox>(json["picture"]);
        box->setTickPicture(picture(json["tick"]));
        box->setDisabledPicture(picture(json["disabled"]));
        box->setSelected(json["selected"].flagOr(false));
        return box;
    }

    Node* makeSlider(const Json& json, Size) const {
        auto* slider = makeWithPicture<Slider>(json["track"]);
        slider->setFillPicture(picture(json["fill"]));
        slider->setKnobPicture(picture(json["knob"]));
        slider->setPercent(json["percent"].integerOr(0));
        return slider;
    }

    Node* makeLoadingBar(const Json& json, Size) const {
        auto* bar = makeWithPicture<LoadingBar>(json["picture"]);
        bar->setPercent(json["percent"].numberOr(100));
        return bar;
    }

    Node* makeList(const Json& json, Size) const {
        ListView* list = ListView::create();
        list->setSpacing(json["spacing"].numberOr(0));
        return list;
    }

    std::string_view file_;
    const LayoutReader* outer_;
};

}  // namespace

Node* loadLayout(std::string_view file) {
    return LayoutReader(file, nullptr).read(director().visibleSize());
}

Node& standInsFor(Node& root, std::string_view missingName) {
    constexpr std::string_view kName = "(stand-ins)";
    misses().report("widget", missingName);
    // One hidden holder serves the whole root, found again by its name, so repeated misses add no
    // second one.
    if (Node* standIns = root.findChild(kName)) return *standIns;
    Node* standIns = Node::create();
    standIns->setVisible(false);
    root.addChild(standIns, 0, std::string(kName));
    return *standIns;
}

}  // namespace engine
