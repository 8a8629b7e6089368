// The game screen: an 800 x 600 window with the board, the three buttons, the score and status
// labels, the strength boxes and the logo. It owns the match and joins it to the toolkit.
#pragma once

#include <SDL.h>

#include "toolkit/Geometry.h"
#include "toolkit/Window.h"

class ZxGame;
class Label;
class CheckBox;
class Font;

class Game : public Window {
public:
    // Builds the whole screen on the display surface; a picture or the font that cannot be
    // loaded ends the program.
    explicit Game(SDL_Surface* screen);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The computer's move on its turn, or the blinking of the winning line once a game is over.
    void tick() override;
    // The window, then the board, the newest-move dot and the hint ring, then the score texts.
    void draw(SDL_Surface* target) override;
    // A press that no child takes drops the person's disc into the column under it.
    bool mouseDown(int mx, int my, int button) override;
    // Keys have no effect on the game screen and reach none of its children.
    bool onKey(int sym, int mod, Uint16 unicode) override;

    // The status line's text for a MoveStatus value; other values keep the text.
    void setStatus(int status);
    // Sets the computer's strength and ticks the one matching box.
    void selectAILevel(int level);

    void onNewGame();
    void onUndo();
    void onHint();
    void onEasyAI();
    void onNormalAI();
    void onHardAI();

    ZxGame* model; // owned
    int cellSize;
    int halfCell;
    SDL_Rect boardRect;
    Uint32 blinkTime;
    bool blinkPhase;
    SDL_Surface* cellImage[3]; // owned; indexed by cell value
    Uint32 lastMoveColour;
    Uint32 hintColour;
    Uint32 buttonBackColour;
    Uint32 buttonHoverColour;
    Label* statusLabel;
    Label* wonLabel;
    Label* lostLabel;
    Label* drawnLabel;
    CheckBox* easyBox;
    CheckBox* normalBox;
    CheckBox* hardBox;
    Font* font; // belongs to FontManager

private:
    // The steps of the constructor, in the order it takes them; h is the font's height.
    void loadCellImages();
    void placeBoard();
    // Maps the screen's colours into their fields and returns the window's background colour.
    Uint32 mapColours(const SDL_PixelFormat* format);
    void addButtons(int h);
    void addStatusLabel(int h);
    // Adds the score labels from row on and leaves row at the first strength row.
    void addScoreLabels(Rect& row, int h);
    void addStrengthBoxes(Rect row, int h, Uint32 background);
    void addLogo();

    void drawMarkers(SDL_Surface* target);
};
