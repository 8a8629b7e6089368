// The game screen as it is built: children, positions, texts, colours, the board's size from the
// cell pictures, and the fatal exits when a picture or the font is missing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/CheckBox.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

using namespace apptest;

namespace {

enum Kind { ButtonKind, LabelKind, CheckBoxKind, ImageKind };

struct ChildRow {
    Kind kind;
    unsigned x, y, w, h;
    const char* text; // caption or label text; for a check box "X" when ticked
};

std::vector<IWidget*> childrenOf(Game* game) {
    std::vector<IWidget*> out;
    for (ListIterator<IWidget*> it = game->children.begin(); it.isValid(); it.next())
        out.push_back(it.get());
    return out;
}

void expectChild(IWidget* child, const ChildRow& row, int index) {
    SCOPED_TRACE("child " + std::to_string(index + 1));
    EXPECT_EQ(child->x, row.x);
    EXPECT_EQ(child->y, row.y);
    EXPECT_EQ(child->width, row.w);
    EXPECT_EQ(child->height, row.h);
    switch (row.kind) {
    case ButtonKind: {
        Button* b = dynamic_cast<Button*>(child);
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(b->text, row.text);
        break;
    }
    case LabelKind: {
        Label* l = dynamic_cast<Label*>(child);
        ASSERT_NE(l, nullptr);
        EXPECT_STREQ(l->getText(), row.text);
        break;
    }
    case CheckBoxKind: {
        CheckBox* c = dynamic_cast<CheckBox*>(child);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->isChecked(), std::string(row.text) == "X");
        break;
    }
    case ImageKind: {
        Image* i = dynamic_cast<Image*>(child);
        ASSERT_NE(i, nullptr);
        ASSERT_NE(i->surface, nullptr);
        EXPECT_EQ(i->destRect.x, Sint16(row.x));
        EXPECT_EQ(i->destRect.y, Sint16(row.y));
        break;
    }
    }
}

} // namespace

// The committed font is 24 pixels high and the committed cells 80 wide.
TEST_F(GameTest, CommittedPicturesGiveTheFirstWorkedLayout) {
    ASSERT_EQ(game->font->getHeight(), 24);
    const ChildRow rows[] = {
        {ButtonKind, 690, 10, 100, 28, "New Game"},
        {ButtonKind, 690, 40, 100, 28, "Undo Move"},
        {ButtonKind, 690, 70, 100, 28, "Hint"},
        {LabelKind, 10, 556, 780, 34, "Player 1's turn"},
        {LabelKind, 630, 110, 160, 24, "Won: 0"},
        {LabelKind, 630, 144, 160, 24, "Lost: 0"},
        {LabelKind, 630, 178, 160, 24, "Drawn: 0"},
        {LabelKind, 630, 232, 160, 24, "Easy AI:"},
        {CheckBoxKind, 750, 232, 13, 13, ""},
        {LabelKind, 630, 266, 160, 24, "Normal AI:"},
        {CheckBoxKind, 750, 266, 13, 13, ""},
        {LabelKind, 630, 300, 160, 24, "Hard AI:"},
        {CheckBoxKind, 750, 300, 13, 13, "X"},
        {ImageKind, 618, 418, 135, 135, nullptr},
    };
    std::vector<IWidget*> children = childrenOf(game);
    ASSERT_EQ(children.size(), std::size(rows));
    for (size_t i = 0; i < children.size(); ++i) expectChild(children[i], rows[i], int(i));

    EXPECT_EQ(game->cellSize, 80);
    EXPECT_EQ(game->halfCell, 40);
    EXPECT_EQ(game->boardRect.x, 10);
    EXPECT_EQ(game->boardRect.y, 10);
    EXPECT_EQ(game->boardRect.w, 560);
    EXPECT_EQ(game->boardRect.h, 480);

    // The pointers the screen keeps are the children in their places.
    EXPECT_EQ(game->statusLabel, children[3]);
    EXPECT_EQ(game->wonLabel, children[4]);
    EXPECT_EQ(game->lostLabel, children[5]);
    EXPECT_EQ(game->drawnLabel, children[6]);
    EXPECT_EQ(game->easyBox, children[8]);
    EXPECT_EQ(game->normalBox, children[10]);
    EXPECT_EQ(game->hardBox, children[12]);
}

TEST_F(GameTest, NewScreenStateColoursAndWindowSettings) {
    EXPECT_EQ(game->x, 0u);
    EXPECT_EQ(game->y, 0u);
    EXPECT_EQ(game->width, 800u);
    EXPECT_EQ(game->height, 600u);
    EXPECT_FALSE(game->isModal());
    EXPECT_EQ(game->blinkTime, 0u);
    EXPECT_TRUE(game->blinkPhase);
    EXPECT_EQ(game->model->getAILevel(), AILevel::Hard);
    EXPECT_EQ(game->model->currentPlayer, 1);

    const Uint32 background = zxtest::mapRGB(screen, 247, 215, 140);
    EXPECT_EQ(game->getBackgroundColour(), background);
    EXPECT_EQ(game->lastMoveColour, zxtest::mapRGB(screen, 69, 69, 69));
    EXPECT_EQ(game->hintColour, zxtest::mapRGB(screen, 170, 69, 69));
    EXPECT_EQ(game->buttonBackColour, zxtest::mapRGB(screen, 115, 138, 165));
    EXPECT_EQ(game->buttonHoverColour, zxtest::mapRGB(screen, 136, 170, 136));

    std::vector<IWidget*> children = childrenOf(game);
    for (int i : {0, 1, 2}) {
        Button* b = dynamic_cast<Button*>(children[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getBackColour(), game->buttonBackColour);
        EXPECT_EQ(b->getHoverColour(), game->buttonHoverColour);
        EXPECT_EQ(b->font, game->font);
    }
    for (int i : {3, 4, 5, 6, 7, 9, 11})
        EXPECT_EQ(dynamic_cast<Label*>(children[i])->font, game->font) << "child " << i + 1;
    for (CheckBox* box : {game->easyBox, game->normalBox, game->hardBox}) {
        EXPECT_EQ(box->getBackColour(), background);
        EXPECT_EQ(box->getInactiveColour(), background);
        EXPECT_EQ(box->borderStyle, BorderStyle::Sunken);
        // The sunken bevel of the background colour.
        EXPECT_EQ(box->topLeftEdgeColour, zxtest::mapRGB(screen, 199, 167, 92));
    }

    // The first picture: background, board of empty cells, no dot and no ring yet.
    windowManager->drawAll(screen);
    EXPECT_EQ(zxtest::rgbAt(screen, 600, 50), std::make_tuple(247, 215, 140));
    auto emptyCentre = zxtest::rgbAt(game->cellImage[0], 40, 40);
    for (int col = 0; col < 7; ++col)
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(zxtest::rgbAt(screen, 50 + col * 80, 50 + row * 80), emptyCentre);
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(zxtest::rgbAt(screen, columnX(col), 510), std::make_tuple(247, 215, 140));
}

// The game screen on pictures that a test puts into a gfx folder of its own, empty at first.
template <typename Case>
class OwnPicturesTest : public ScreenTest, public ::testing::WithParamInterface<Case> {
protected:
    OwnPicturesTest() : work("") {}
    zxtest::GameWorkDir work;
};

// Font heights and cell sizes other than the committed ones, from pictures the test writes.
struct LayoutCase {
    const char* name;
    int fontHeight, cellWidth, cellHeight;
    int boardW, boardH;
    unsigned statusY, statusH, buttonH, lostY, drawnY, easyY, normalY, hardY;
    Sint16 logoX, logoY;
};

using GeneratedLayoutTest = OwnPicturesTest<LayoutCase>;

TEST_P(GeneratedLayoutTest, PositionsFollowFontHeightAndCellWidth) {
    const LayoutCase& c = GetParam();
    writeTestPictures(work.gfxDir(), c.fontHeight, c.cellWidth, c.cellHeight);
    Game* game = new Game(screen);
    windowManager->addWindow(game);

    ASSERT_EQ(game->font->getHeight(), c.fontHeight);
    EXPECT_EQ(game->cellSize, c.cellWidth);
    EXPECT_EQ(game->halfCell, c.cellWidth / 2);
    EXPECT_EQ(game->boardRect.w, c.boardW);
    EXPECT_EQ(game->boardRect.h, c.boardH);

    std::vector<IWidget*> ch = childrenOf(game);
    ASSERT_EQ(ch.size(), 14u);
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(ch[i]->y, unsigned(10 + 30 * i));
        EXPECT_EQ(ch[i]->height, c.buttonH);
    }
    EXPECT_EQ(ch[3]->y, c.statusY);
    EXPECT_EQ(ch[3]->height, c.statusH);
    EXPECT_EQ(ch[4]->y, 110u);
    EXPECT_EQ(ch[5]->y, c.lostY);
    EXPECT_EQ(ch[6]->y, c.drawnY);
    EXPECT_EQ(ch[7]->y, c.easyY);
    EXPECT_EQ(ch[8]->y, c.easyY);
    EXPECT_EQ(ch[9]->y, c.normalY);
    EXPECT_EQ(ch[10]->y, c.normalY);
    EXPECT_EQ(ch[11]->y, c.hardY);
    EXPECT_EQ(ch[12]->y, c.hardY);
    Image* logo = dynamic_cast<Image*>(ch[13]);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->destRect.x, c.logoX);
    EXPECT_EQ(logo->destRect.y, c.logoY);
    EXPECT_EQ(logo->width, 135u);
    EXPECT_EQ(logo->height, 135u);

    // The board is drawn with one whole picture per cell, a cell width apart both ways.
    windowManager->drawAll(screen);
    const int w = c.cellWidth;
    EXPECT_EQ(zxtest::rgbAt(screen, 10, 10 + 5 * w), testEmptyCell);
    EXPECT_EQ(zxtest::rgbAt(screen, 10 + 6 * w, 10), testEmptyCell);
    EXPECT_EQ(zxtest::rgbAt(screen, 10 + 7 * w - 1, 10), testEmptyCell);
    if (c.cellHeight < w) {
        EXPECT_EQ(zxtest::rgbAt(screen, 10, 10 + c.cellHeight), std::make_tuple(247, 215, 140));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GeneratedLayoutTest,
    ::testing::Values(
        // Font 20 high, cells 64 wide.
        LayoutCase{"Font20Cell64", 20, 64, 64, 448, 384, 560, 30, 24, 140, 170, 220, 250, 280,
                   562, 362},
        // A cell that is not square: its width alone sizes the board, 6 widths high.
        LayoutCase{"NotSquare", 20, 64, 50, 448, 384, 560, 30, 24, 140, 170, 220, 250, 280, 562,
                   362},
        // A board wider than 655 pixels: R = (655 - 658) / 2 = -1, truncated toward zero.
        LayoutCase{"WideBoard", 20, 94, 94, 658, 564, 560, 30, 24, 140, 170, 220, 250, 280, 666,
                   466}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// A picture or the font missing: the screen's construction ends the process with code 1 and the
// message of the first load that failed as the last line of "log.txt".
struct MissingCase {
    const char* name;
    std::vector<std::string> present; // the committed files linked into the game's gfx folder
    const char* lastLine;
};

using MissingPictureTest = OwnPicturesTest<MissingCase>;

TEST_P(MissingPictureTest, ExitsWithCodeOneAndTheMessage) {
    const MissingCase& c = GetParam();
    for (const std::string& file : c.present)
        ASSERT_EQ(zxtest::runCommand("cp '" ZX_SOURCE_GFX_DIR "/" + file + "' '" + work.gfxDir() +
                                     "/'"),
                  0);
    EXPECT_EXIT(new Game(screen), ::testing::ExitedWithCode(1), "");
    std::vector<std::string> lines = zxtest::readLines("log.txt");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.lastLine);
}

INSTANTIATE_TEST_SUITE_P(
    Loads, MissingPictureTest,
    ::testing::Values(
        // The logo is missing too: it is never tried once a cell picture has failed.
        MissingCase{"Player2Cell",
                    {"font-bauhaus93-blue-18pt.png", "emptycell.png", "player1cell.png"},
                    "Trouble loading image ../gfx/player2cell.png"},
        MissingCase{"EmptyCell",
                    {"font-bauhaus93-blue-18pt.png", "player1cell.png", "player2cell.png",
                     "logo.png"},
                    "Trouble loading image ../gfx/emptycell.png"},
        MissingCase{"Logo",
                    {"font-bauhaus93-blue-18pt.png", "emptycell.png", "player1cell.png",
                     "player2cell.png"},
                    "Trouble loading image ../gfx/logo.png"},
        // The font comes before every picture.
        MissingCase{"Font",
                    {"emptycell.png", "player1cell.png", "player2cell.png", "logo.png"},
                    "Font::load unable to load file ../gfx/font-bauhaus93-blue-18pt.png"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return info.param.name; });
