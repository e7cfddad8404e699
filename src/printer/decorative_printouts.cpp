// OP 99 with x = 58, 59, 104 and 2512: pictures, 20 columns a line, at the printer's pace.
// No stop ends them and they leave the stop flag as they found it.
//
// x = 58 and x = 59 spell the program's name sideways, last letter first, so that it reads
// with the tape turned a quarter turn clockwise (the tape's left edge becomes the top of the
// letters): x = 58 in outline strokes with a frame under the name, x = 59 in dots whose
// shadows fall one line later and two columns to the right.
#include <span>
#include <string_view>

#include "instructions/op_handlers.h"
#include "printer/printout.h"

namespace korva {

namespace {

constexpr int kPictureLineMs = 500;

// clang-format off
// A portrait (15 lines), a blank line, the outline lettering (23 lines), a blank line.
constexpr std::string_view kPortraitArt[] = {
    "       ******       ",
    "    ************    ",
    "   **************   ",
    "  ****************  ",
    "  ***  ******  ***  ",
    "  **            **  ",
    "  |  ___    ___  |  ",
    " (|-( O )--( O )-|) ",
    "  |   ---  ---   |  ",
    "  |      /\\      |  ",
    "  |.    (__)    .|  ",
    "  |:.  ______  .:|  ",
    "   \\::.:.::.:.::/   ",
    "    \\:.:.::.:.:/    ",
    "      '::::::'      ",
    "                    ",
    "         _____/  _  ",
    "         |    | | | ",
    "         \\____/ | | ",
    "                | | ",
    "         ____\\  | | ",
    "              ) | | ",
    "         ____/  | | ",
    "                | | ",
    "         |      | | ",
    "          \\     | | ",
    "         ______ | | ",
    "                | | ",
    "         /____\\ | | ",
    "         |    | | | ",
    "         |    | | | ",
    "         \\____/ | | ",
    "                | | ",
    "    \\         / | | ",
    "     \\       /  | | ",
    "      \\     /   | | ",
    "       \\   /    | | ",
    "        \\ /     | | ",
    "    ___________ |_| ",
    "                    ",
};

// A blank line, then the five dot letters, each followed by a blank line.
constexpr std::string_view k3DLogoArt[] = {
    "                    ",
    "         * * * *    ",
    "       * * * * * \\  ",
    "       * \\ * \\ * \\  ",
    "       * \\ * \\ * \\  ",
    "       * \\ * \\ * \\  ",
    "       * \\ * * * \\  ",
    "         \\   * \\ \\  ",
    "               \\    ",
    "                    ",
    "       * *          ",
    "       * * *        ",
    "         \\ * *      ",
    "             * *    ",
    "           * * \\ \\  ",
    "       * * * \\ \\    ",
    "       * * \\ \\      ",
    "         \\ \\        ",
    "                    ",
    "       *            ",
    "       * \\          ",
    "         *          ",
    "       * * * * *    ",
    "       * * * * * \\  ",
    "         \\ \\ \\ \\ \\  ",
    "                    ",
    "         * * *      ",
    "       * * * * *    ",
    "       * \\ \\ \\ * \\  ",
    "       * \\     * \\  ",
    "       * * * * * \\  ",
    "         * * * \\ \\  ",
    "           \\ \\ \\    ",
    "                    ",
    "   *           *    ",
    "   * *       * * \\  ",
    "     * *   * * \\ \\  ",
    "       * * * \\ \\    ",
    "         * \\ \\      ",
    "   * * * * * * *    ",
    "   * * * * * * * \\  ",
    "     \\ \\ \\ \\ \\ \\ \\  ",
    "                    ",
};

// A fish with its bubbles (10 lines), a blank line, the April-fool greetings.
constexpr std::string_view kAprilFoolArt[] = {
    "  o                 ",
    " o                  ",
    "        ____        ",
    "    _.-'    '-.   /|",
    "  .' O  ) ) )  './ |",
    " <     ) ) ) )   < |",
    "  '.    ) ) )  .'\\ |",
    "    '-._____.-'   \\|",
    "        \\ \\         ",
    "         ' '        ",
    "                    ",
    "  POISSON  D'AVRIL  ",
    "      APRIL FOOL    ",
    "   PESCE D'APRILE   ",
};

// A Christmas tree (14 lines), a blank line, the Christmas greetings.
constexpr std::string_view kChristmasArt[] = {
    "         *          ",
    "         A          ",
    "   *    AAA     *   ",
    "       AAAAA        ",
    " *      AAA      *  ",
    "       AAAAA        ",
    "  *   AAAAAAA  *    ",
    "       AAAAA        ",
    "*     AAAAAAA     * ",
    "     AAAAAAAAA      ",
    " *  AAAAAAAAAAA  *  ",
    "         \u00b6          ",
    "         \u00b6          ",
    "  -------\u00b6-------   ",
    "                    ",
    "    JOYEUX NOEL     ",
    "   MERRY CHRISTMAS  ",
    "    BUON NATALE     ",
};
// clang-format on

void PrintPicture(Korva& k, std::span<const std::string_view> lines) { PrintUnstoppableLines(k, lines, kPictureLineMs); }

}  // namespace

void OpPrintPortraitArt(Korva& k) { PrintPicture(k, kPortraitArt); }
void OpPrint3DLogoArt(Korva& k) { PrintPicture(k, k3DLogoArt); }
void OpPrintAprilFoolArt(Korva& k) { PrintPicture(k, kAprilFoolArt); }
void OpPrintChristmasArt(Korva& k) { PrintPicture(k, kChristmasArt); }

}  // namespace korva
