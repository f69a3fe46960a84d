// tumbleford-assets OUTDIR: writes every model, texture, font and sound file
// the game loads under OUTDIR. The output depends on nothing but this program
// and the installed fonts-dejavu-core package (the HUD font and its
// licence), so a build can regenerate it at any time and get the same bytes.

#include <exception>
#include <string>

#include "resources/Console.h"
#include "tools/assets/AssetCatalog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        printMessage("usage: tumbleford-assets OUTDIR");
        return 2;
    }
    try {
        assets::writeAssets(argv[1]);
    } catch (const std::exception& error) {
        printMessage(std::string("tumbleford-assets: ") + error.what());
        return 1;
    }
    return 0;
}
