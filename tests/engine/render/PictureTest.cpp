/*
 * Looks up pictures by path and checks what the cache finds, reports, forgets and draws. Tests on
 * the plain stage have no renderer, so a picture is only measured from its header there; tests on
 * the drawn stage decode it and compare the screen as a pattern of letters, one for each cell.
 * find asks quietly whether a picture is there, while get is for one that is needed and reports a
 * miss.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>

#include "engine/scene/Sprite.h"
#include "tests/support/DrawnStage.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
using namespace std::string_literals;
using test::Pattern;
using testing::ElementsAre;
using testing::HasSubstr;

using PictureTest = test::Stage;
using DrawnPictureTest = test::DrawnStage;

// The PNG signature, the length 13 and the name of the first chunk, then width and height as four
// bytes each, highest byte first. Nothing follows, so the size can be read but no pixel.
std::string pngHeader(const std::string& widthAndHeight) {
    return "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s + widthAndHeight;
}

TEST_F(DrawnPictureTest, AnAvatarIsKnownByItsContentAndFoundByItsAbsolutePath) {
    const std::string path = saveFolder.path() / "avatar.png";
    // This miss must not be remembered, as the file is written next and then has to be found.
    EXPECT_EQ(pictures().find(path), nullptr);

    SDL_Surface* photo = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(photo, nullptr, SDL_MapRGB(photo->format, 255, 0, 0));
    // A JPEG under a name that ends in .png, so the ending cannot decide how it is read.
    ASSERT_EQ(IMG_SaveJPG(photo, path.c_str(), 100), 0);
    SDL_FreeSurface(photo);

    ASSERT_NE(pictures().find(path), nullptr);
    add(Sprite::create(path), {15, 10});
    // Centred at 15, 10, the 30 by 20 photo fills three columns and the lower two rows, as y
    // points up.
    EXPECT_EQ(patternAt({}, 4, 3), (Pattern{"....", "RRR.", "RRR."}));
}

TEST_F(PictureTest, WhatIsNoPictureIsNotFoundAndIsAMissOnlyWhenItIsNeeded) {
    // The first five are no picture or break off before a size. Bytes 0, 1, 0, 0 make a width of
    // 65536, and a JPEG gives its height before its width, hence 1 by 65535.
    const std::pair<std::string, std::string> cases[] = {
        {"", "neither"},
        {"<html>Not found</html>", "neither"},
        {pngHeader("\0\0\0\5\0"s), "neither"},
        {"\xff\xd8\xff\xe0\0\0\xff\xc0"s, "neither"},
        {"\xff\xd8\xff\xff\xff"s, "neither"},
        {pngHeader("\0\0\0\0\0\0\0\5"s), "0 by 5"},
        {pngHeader("\0\1\0\0\0\0\0\5"s), "65536 by 5"},
        {"\xff\xd8\xff\xc0\0\x11\x08\xff\xff\0\1"s, "1 by 65535"},
    };
    for (const auto& [content, reason] : cases) {
        test::LogCapture log;
        resources.write("odd.png", content);
        EXPECT_EQ(pictures().find("odd.png"), nullptr);
        EXPECT_TRUE(log.problems.empty());
        // Even a miss gives a picture that can be used, never null.
        EXPECT_NE(pictures().get("odd.png"), nullptr);
        EXPECT_THAT(log.problems, ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(claimMisses(), ElementsAre("picture odd.png"));
    }
}

TEST_F(PictureTest, WithoutARendererOnlyTheHeaderIsRead) {
    // 0x1e by 0x14 is 30 by 20.
    resources.write("cut.png", pngHeader("\0\0\0\x1e\0\0\0\x14"s));
    EXPECT_EQ(add(Sprite::create("cut.png"), {50, 50})->size(), (Size{30, 20}));
    tick();
}

TEST_F(DrawnPictureTest, MissingAndUndecodablePicturesAreInvisibleAndReportedOnce) {
    test::LogCapture log;
    resources.write("cut.png", pngHeader("\0\0\0\x1e\0\0\0\x14"s));
    add(Sprite::create("gone.png"), {5, 5})->setScale(20);
    add(Sprite::create("cut.png"), {5, 5});
    // Several frames, so that a report repeated in each would be counted.
    tick(3);
    EXPECT_EQ(patternAt({}, 1, 1), Pattern{"."});
    EXPECT_EQ(log.problems.size(), 2u);
    EXPECT_THAT(claimMisses(), ElementsAre("picture gone.png", "picture cut.png"));
}

TEST_F(DrawnPictureTest, ForgettingSparesLiveNodesWhoseRoomNoNewcomerTakes) {
    for (const char letter : {'R', 'G', 'B'}) test::writePicture(resources, {&letter, 1}, {10, 10}, letter);
    Sprite* kept = add(Sprite::create("R"), {5, 5});
    Sprite* leaving = add(Sprite::create("G"), {15, 5});
    // Weak, so that the test itself does not keep the picture in use.
    const std::weak_ptr<const Picture> unused = leaving->picture();
    tick();
    leaving->removeFromParent();
    tick();
    pictures().forgetUnused();
    // Loaded after the forgetting, when the room of G may be given away. If it took that of R
    // instead, the first cell would change.
    add(Sprite::create("B"), {25, 5});

    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(pictures().get("R"), kept->picture());
    EXPECT_EQ(patternAt({}, 3, 1), Pattern{"R.B"});
}

TEST_F(DrawnPictureTest, OutlivesItsRendererAndIsDrawnByTheNext) {
    test::writePicture(resources, "small.png", {10, 10}, 'R');
    test::writePicture(resources, "wide.png", {1100, 10}, 'G');
    add(Sprite::create("small.png"), {5, 5});
    add(Sprite::create("wide.png"), {5, 15});
    tick();
    // The sprites keep their pictures, but what the old renderer held is gone and has to be made
    // again.
    restartRenderer();
    EXPECT_EQ(patternAt({}, 2, 2), (Pattern{"GG", "R."}));
}

}  // namespace
