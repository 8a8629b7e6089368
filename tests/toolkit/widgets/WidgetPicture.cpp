// Draws a window with the game's buttons, labels and check boxes under the dummy video driver
// and saves it as a BMP, to look at what the widgets and the font strip make of each other.
//
//     widget-picture <output-dir>      (writes <output-dir>/widgets.bmp)
//
// The font and the logo are read from the source tree's gfx folder; the program works in the
// output dir, so a "log.txt" would land there too.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "toolkit/Font.h"
#include "toolkit/Window.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/CheckBox.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

// Builds every control in a fixed layout, draws the window once and saves the screen. It exits
// with 2 on a wrong argument count or a directory it cannot enter, with 1 when SDL, the video mode
// or the save fails, and with 0 after printing the saved file's path.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-dir>\n", argv[0]);
        return 2;
    }
    std::string out = argv[1];
    if (chdir(out.c_str()) != 0) {
        std::perror(out.c_str());
        return 2;
    }
    // SDL reads SDL_VIDEODRIVER during SDL_Init, so this must come first; the 1 replaces any value
    // already set, and the dummy driver needs no real display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
    SDL_Surface* screen = SDL_SetVideoMode(800, 600, 32, 0);
    if (screen == nullptr) return 1;
    auto rgb = [&](int r, int g, int b) { return SDL_MapRGB(screen->format, r, g, b); };

    std::string gfx = ZX_SOURCE_GFX_DIR;
    Font* font = FontManager::instance()->getFont((gfx + "/font-bauhaus93-blue-18pt.png").c_str());
    int h = font->getHeight();
    Uint32 background = rgb(247, 215, 140);

    Window* window = new Window(screen, 0, 0, 800, 600);
    window->setBackgroundColour(background);

    const char* captions[] = {"New Game", "Undo Move", "Hint"};
    // Each button spans x 690 to 790, and the rows step 30 down, so the three buttons' tops lie at
    // 10, 40 and 70.
    Rect r(690, 10, 790, h + 14);
    Button* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new Button(captions[i], r);
        buttons[i]->setBackColour(rgb(115, 138, 165));
        buttons[i]->setHoverColour(rgb(136, 170, 136));
        buttons[i]->setFont(font);
        window->addControl(buttons[i]);
        r.offset(0, 30);
    }
    // The events go straight to the buttons rather than through the window, at points on the
    // second (top 40) and third (top 70) buttons' rows, so the picture shows one hovered and one
    // pressed button.
    buttons[1]->mouseMove(700, 50); // hovered
    buttons[2]->mouseDown(700, 80, 1); // pressed

    Label* status = new Label(Rect(10, 580 - h, 790, 590));
    status->setFont(font);
    status->setText("Player 1's turn  -  100% crisp? \xA3$&*()[]{}<>@#~/\\|?!,.;:'\"^_+-=");
    window->addControl(status);

    const char* scores[] = {"Won: 0", "Lost: 12", "Drawn: 3"};
    Rect s(630, 110, 790, 110 + h);
    for (const char* text : scores) {
        Label* label = new Label(s);
        label->setFont(font);
        label->setText(text);
        window->addControl(label);
        s.offset(0, h + 10);
    }
    // Leaves an extra 20 pixels between the score labels and the AI rows.
    s.offset(0, 2 * 10);
    const char* levels[] = {"Easy AI:", "Normal AI:", "Hard AI:"};
    for (int i = 0; i < 3; ++i) {
        Label* label = new Label(s);
        label->setFont(font);
        label->setText(levels[i]);
        window->addControl(label);
        // Each box sits at x 750 on its label's top row; setBorderStyle after setBackColour
        // recomputes the sunken bevel from the background, and only the Hard AI box is checked.
        CheckBox* box = new CheckBox(Point(750, s.p1.y));
        box->setBackColour(background);
        box->setInactiveColour(background);
        box->setBorderStyle(BorderStyle::Sunken);
        box->setChecked(i == 2);
        window->addControl(box);
        s.offset(0, h + 10);
    }

    const char* lines[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz",
                           "0123456789 The quick brown fox jumps over the lazy dog."};
    Rect t(10, 10, 620, 10 + h);
    for (const char* text : lines) {
        Label* label = new Label(t);
        label->setFont(font);
        label->setText(text);
        window->addControl(label);
        t.offset(0, h + 6);
    }

    // A 135-pixel square with a 47-pixel margin to the right and bottom edges: x 618 to 753, y 418
    // to 553.
    Image* logo = new Image(Rect(800 - 47 - 135, 600 - 47 - 135, 800 - 47, 600 - 47));
    logo->load((gfx + "/logo.png").c_str());
    window->addControl(logo);

    window->draw(screen);
    std::string path = out + "/widgets.bmp";
    // The save result is kept so that the window and SDL are released before it decides the exit
    // code.
    int rc = SDL_SaveBMP(screen, path.c_str());
    delete window;
    SDL_Quit();
    if (rc != 0) return 1;
    std::printf("%s\n", path.c_str());
    return 0;
}
