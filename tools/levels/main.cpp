// tumbleford-levels: solves, checks, draws and replays level files with the
// game's own readers and rules.

#include <iostream>
#include <string>

#include "tools/levels/LevelTool.h"

namespace {

const char* const usage =
    "usage: tumbleford-levels solve LEVELFILE\n"
    "       tumbleford-levels check [--aspect W:H] LISTFILE\n"
    "       tumbleford-levels measure LEVELFILE\n"
    "       tumbleford-levels map LEVELFILE\n"
    "       tumbleford-levels code LEVELFILE\n"
    "       tumbleford-levels decode CODE OUTFILE\n"
    "       tumbleford-levels replay LISTFILE MOVES   (MOVES over L R U D, Z undo, X restart)\n"
    "       tumbleford-levels generate --seed S --par P [--kinds fire,water,change] OUTFILE\n"
    "       tumbleford-levels endless SEED BOARD OUTFILE   (BOARD from 1)\n";

}  // namespace

int main(int argc, char** argv) {
    // With no arguments the command is empty, so no branch matches and the usage text is printed.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "solve" && argc == 3) return solveCommand(argv[2], std::cout, std::cerr);
    if (command == "check" && argc == 3) return checkCommand(argv[2], "", std::cout, std::cerr);
    // The aspect must come before the list path: "check --aspect 16:9 LIST" passes argv[3] as the
    // aspect and argv[4] as the list.
    if (command == "check" && argc == 5 && std::string(argv[2]) == "--aspect") {
        return checkCommand(argv[4], argv[3], std::cout, std::cerr);
    }
    if (command == "measure" && argc == 3) return measureCommand(argv[2], std::cout, std::cerr);
    if (command == "map" && argc == 3) return mapCommand(argv[2], std::cout, std::cerr);
    if (command == "code" && argc == 3) return codeCommand(argv[2], std::cout, std::cerr);
    if (command == "decode" && argc == 4) return decodeCommand(argv[2], argv[3], std::cout, std::cerr);
    if (command == "replay" && argc == 4) return replayCommand(argv[2], argv[3], std::cout, std::cerr);
    // The options must come in a fixed order: --seed S --par P, then an optional --kinds K, with
    // OUTFILE last. Seven arguments means no kinds; nine requires argv[6] to be "--kinds".
    if (command == "generate" && (argc == 7 || argc == 9) && std::string(argv[2]) == "--seed" &&
        std::string(argv[4]) == "--par" && (argc == 7 || std::string(argv[6]) == "--kinds")) {
        // OUTFILE is always the last argument, argv[6] or argv[8], so argv[argc - 1] covers both
        // forms; without --kinds the kinds text is empty.
        return generateCommand(argv[3], argv[5], argc == 9 ? argv[7] : "", argv[argc - 1], std::cout, std::cerr);
    }
    if (command == "endless" && argc == 5) return endlessCommand(argv[2], argv[3], argv[4], std::cout, std::cerr);
    // Any unknown command, wrong argument count or misplaced option ends here with the usage text
    // and exit code 2.
    std::cerr << usage;
    return exitBadInput;
}
