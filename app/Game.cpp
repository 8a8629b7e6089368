#include "app/Game.h"

#include <SDL_image.h>

#include <cstdio>

#include "app/ScreenSize.h"
#include "model/Board.h"
#include "model/GameTypes.h"
#include "model/Logger.h"
#include "model/ZxGame.h"
#include "toolkit/Callback.h"
#include "toolkit/Clock.h"
#include "toolkit/Drawing.h"
#include "toolkit/Font.h"
#include "toolkit/WindowManager.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/CheckBox.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace {

const char* const fontPath = "../gfx/font-bauhaus93-blue-18pt.png";
const char* const cellPaths[3] = {"../gfx/emptycell.png", "../gfx/player1cell.png",
                                  "../gfx/player2cell.png"};
const char* const logoPath = "../gfx/logo.png";

// Only placeBoard reads these; everything else goes by boardRect.
const int boardLeft = 10;
const int boardTop = 10;

const int margin = 10;
const int boxLeft = 750;
const int logoSize = 135;
const Uint32 blinkInterval = 500;
const int lastMoveRadius = 5;
const int hintRadius = 8;

// The picture converted once to the display's pixel format, keeping an alpha channel if it has
// one. Blitting the 24-bit pictures onto the 32-bit display otherwise converts every pixel of
// the 42 cells on every redraw, which was most of a redraw's time. Unconverted if SDL cannot.
SDL_Surface* inDisplayFormat(SDL_Surface* picture) {
    SDL_Surface* converted = (picture->flags & SDL_SRCALPHA) ? SDL_DisplayFormatAlpha(picture)
                                                             : SDL_DisplayFormat(picture);
    if (converted == nullptr) return picture;
    SDL_FreeSurface(picture);
    return converted;
}

} // namespace

Game::Game(SDL_Surface* screen)
    : Window(screen, 0, 0, screenWidth, screenHeight), model(new ZxGame()), cellSize(0),
      halfCell(0), boardRect{0, 0, 0, 0}, blinkTime(0), blinkPhase(true), cellImage(),
      lastMoveColour(0), hintColour(0), buttonBackColour(0), buttonHoverColour(0),
      statusLabel(nullptr), wonLabel(nullptr), lostLabel(nullptr), drawnLabel(nullptr),
      easyBox(nullptr), normalBox(nullptr), hardBox(nullptr), font(nullptr) {
    font = FontManager::instance()->getFont(fontPath);
    loadCellImages();
    placeBoard();

    const Uint32 background = mapColours(screen->format);
    setBackgroundColour(background);
    // A click that no child takes must come back unhandled so that it can reach the board.
    setModal(false);

    // The children in the order in which the window draws them and offers them the mouse.
    const int h = font->getHeight();
    addButtons(h);
    addStatusLabel(h);
    Rect row(640 - margin, 110, screenWidth - margin, 110 + h);
    addScoreLabels(row, h);
    addStrengthBoxes(row, h, background);
    selectAILevel(model->getAILevel());
    addLogo();

    setStatus(MoveStatus::NextTurn);
}

void Game::loadCellImages() {
    for (int i = 0; i < 3; ++i) {
        cellImage[i] = IMG_Load(cellPaths[i]);
        if (cellImage[i] == nullptr)
            Logger::instance()->fatal(1, "Trouble loading image %s", cellPaths[i]);
        cellImage[i] = inDisplayFormat(cellImage[i]);
    }
}

// The empty cell's width sizes the board both ways; the heights are not looked at.
void Game::placeBoard() {
    cellSize = cellImage[0]->w;
    halfCell = cellSize / 2;
    boardRect.x = boardLeft;
    boardRect.y = boardTop;
    boardRect.w = static_cast<Uint16>(Board::Columns * cellSize);
    boardRect.h = static_cast<Uint16>(Board::Rows * cellSize);
}

Uint32 Game::mapColours(const SDL_PixelFormat* format) {
    lastMoveColour = SDL_MapRGB(format, 69, 69, 69);
    hintColour = SDL_MapRGB(format, 170, 69, 69);
    buttonBackColour = SDL_MapRGB(format, 115, 138, 165);
    buttonHoverColour = SDL_MapRGB(format, 136, 170, 136);
    return SDL_MapRGB(format, 247, 215, 140);
}

void Game::addButtons(int h) {
    struct ButtonEntry {
        const char* caption;
        void (Game::*onClick)();
    };
    const ButtonEntry buttons[3] = {{"New Game", &Game::onNewGame},
                                    {"Undo Move", &Game::onUndo},
                                    {"Hint", &Game::onHint}};
    Rect buttonRect(700 - margin, margin, screenWidth - margin, margin + h + 4);
    for (const ButtonEntry& entry : buttons) {
        Button* button = new Button(entry.caption, buttonRect);
        button->setClickCallback(Callback0<Game>(this, entry.onClick));
        button->setBackColour(buttonBackColour);
        button->setHoverColour(buttonHoverColour);
        button->setFont(font);
        addControl(button);
        buttonRect.offset(0, 30);
    }
}

// The status line runs along the bottom edge; its text comes with the first setStatus.
void Game::addStatusLabel(int h) {
    statusLabel = new Label(Rect(margin, screenHeight - 2 * margin - h, screenWidth - margin,
                                 screenHeight - margin));
    statusLabel->setFont(font);
    addControl(statusLabel);
}

void Game::addScoreLabels(Rect& row, int h) {
    Label** scoreLabels[3] = {&wonLabel, &lostLabel, &drawnLabel};
    const char* scoreTexts[3] = {"Won: 0", "Lost: 0", "Drawn: 0"};
    for (int i = 0; i < 3; ++i) {
        Label* label = new Label(row);
        label->setFont(font);
        label->setText(scoreTexts[i]);
        addControl(label);
        *scoreLabels[i] = label;
        row.offset(0, i < 2 ? h + margin : h + 3 * margin);
    }
}

// Each row is a caption and, at its right, the box; the boxes act as radio buttons.
void Game::addStrengthBoxes(Rect row, int h, Uint32 background) {
    struct StrengthEntry {
        const char* caption;
        CheckBox** box;
        void (Game::*onChange)();
    };
    const StrengthEntry strengths[3] = {{"Easy AI:", &easyBox, &Game::onEasyAI},
                                        {"Normal AI:", &normalBox, &Game::onNormalAI},
                                        {"Hard AI:", &hardBox, &Game::onHardAI}};
    for (const StrengthEntry& entry : strengths) {
        Label* caption = new Label(row);
        caption->setFont(font);
        caption->setText(entry.caption);
        addControl(caption);

        CheckBox* box = new CheckBox(Point(boxLeft, row.p1.y));
        box->setChangeCallback(Callback0<Game>(this, entry.onChange));
        box->setBackColour(background);
        box->setInactiveColour(background);
        box->setBorderStyle(BorderStyle::Sunken);
        addControl(box);
        *entry.box = box;
        row.offset(0, h + margin);
    }
}

// Set in from the right and bottom edges by the same distance, which centres the logo in the
// strip right of the board. A board wider than 655 pixels pushes it past the edges.
void Game::addLogo() {
    const int inset = (screenWidth - boardRect.w - boardRect.x - logoSize) / 2;
    Image* logo = new Image(Rect(screenWidth - inset - logoSize, screenHeight - inset - logoSize,
                                 screenWidth - inset, screenHeight - inset));
    logo->load(logoPath);
    addControl(logo);
}

Game::~Game() {
    if (model) {
        delete model;
        model = nullptr;
    }
    for (SDL_Surface*& image : cellImage) {
        if (image) SDL_FreeSurface(image);
        image = nullptr;
    }
}

void Game::setStatus(int status) {
    switch (status) {
    case MoveStatus::NextTurn:
        statusLabel->setText(model->currentPlayer == 1 ? "Player 1's turn" : "Player 2's turn");
        break;
    case MoveStatus::ColumnFull:
        statusLabel->setText("Column full");
        break;
    case MoveStatus::Draw:
        statusLabel->setText("Game is a draw");
        break;
    case MoveStatus::GameOver:
        statusLabel->setText(model->currentPlayer == 1 ? "Player 1 has WON" : "Player 2 has WON");
        break;
    default:
        break;
    }
}

void Game::selectAILevel(int level) {
    model->setAILevel(level);
    easyBox->setChecked(false);
    normalBox->setChecked(false);
    hardBox->setChecked(false);
    if (level == AILevel::Easy)
        easyBox->setChecked(true);
    else if (level == AILevel::Normal)
        normalBox->setChecked(true);
    else if (level == AILevel::Hard)
        hardBox->setChecked(true);
}

void Game::onNewGame() {
    model->newGame();
    setStatus(MoveStatus::NextTurn);
}

void Game::onUndo() { model->undoMoves(2); }

void Game::onHint() { model->hint(); }

void Game::onEasyAI() { selectAILevel(AILevel::Easy); }

void Game::onNormalAI() { selectAILevel(AILevel::Normal); }

void Game::onHardAI() { selectAILevel(AILevel::Hard); }

void Game::draw(SDL_Surface* target) {
    Window::draw(target);

    // The board goes straight onto the target over the window's picture, top row first.
    SDL_Rect dest = {boardRect.x, boardRect.y, static_cast<Uint16>(cellSize),
                     static_cast<Uint16>(cellSize)};
    const bool hideWinners = model->result != GameResult::InProgress && !blinkPhase;
    for (int row = Board::Rows - 1; row >= 0; --row) {
        for (int col = 0; col < Board::Columns; ++col) {
            int v = model->board.cells[Board::index(col, row)];
            if (hideWinners && model->winMask.cells[Board::index(col, row)] != 0) v = 0;
            // SDL writes the clipped area back into its destination; a copy keeps the stride.
            SDL_Rect cell = dest;
            SDL_BlitSurface(cellImage[v], nullptr, target, &cell);
            dest.x = static_cast<Sint16>(dest.x + cellSize);
        }
        dest.x = boardRect.x;
        dest.y = static_cast<Sint16>(dest.y + cellSize);
    }

    drawMarkers(target);

    char text[32];
    std::snprintf(text, sizeof text, "Won: %d", model->player1Wins);
    wonLabel->setText(text);
    std::snprintf(text, sizeof text, "Lost: %d", model->player2Wins);
    lostLabel->setText(text);
    std::snprintf(text, sizeof text, "Drawn: %d", model->draws);
    drawnLabel->setText(text);
}

// The newest-move dot and the hint ring, a quarter cell below the board, pixel by pixel.
void Game::drawMarkers(SDL_Surface* target) {
    const int lastColumn = model->lastMoveColumn();
    const int hint = model->hintColumn;
    if (lastColumn < 0 && hint < 0) return;

    // A hardware display surface gives direct pixel access only while it is locked.
    const bool lock = SDL_MUSTLOCK(target);
    if (lock && SDL_LockSurface(target) < 0) return;
    const int y = boardRect.y + Board::Rows * cellSize + cellSize / 4;
    if (lastColumn >= 0)
        Drawing::fillCircle(target, lastMoveColour, lastColumn * cellSize + halfCell + boardRect.x,
                            y, lastMoveRadius);
    if (hint >= 0)
        Drawing::drawCircle(target, hintColour, hint * cellSize + halfCell + boardRect.x, y,
                            hintRadius);
    if (lock) SDL_UnlockSurface(target);
}

void Game::tick() {
    if (model->result != GameResult::InProgress) {
        if (blinkTime + blinkInterval < Clock::ticks()) {
            blinkTime = Clock::ticks();
            blinkPhase = !blinkPhase;
            WindowManager::instance()->requestRedraw();
        }
        return;
    }
    if (model->isHumanTurn()) return;
    setStatus(model->computerMove());
    WindowManager::instance()->requestRedraw();
}

bool Game::mouseDown(int mx, int my, int button) {
    if (Window::mouseDown(mx, my, button)) return true;
    if (model->result != GameResult::InProgress) return false;
    if (!model->isHumanTurn()) return false;
    // Both edges of the board count as inside.
    if (mx < boardRect.x || mx > boardRect.x + boardRect.w || my < boardRect.y ||
        my > boardRect.y + boardRect.h)
        return false;
    const int column = (mx - boardRect.x) / cellSize;
    // The right edge line is no column.
    if (column >= Board::Columns) return false;
    setStatus(model->dropDisc(column));
    return true;
}

bool Game::onKey(int sym, int mod, Uint16 unicode) {
    (void)sym, (void)mod, (void)unicode;
    return false;
}
