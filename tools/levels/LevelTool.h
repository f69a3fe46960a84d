#pragma once
// The commands of tumbleford-levels, each writing its report to out and its
// complaints to err and returning the process exit code: 0 when all is well,
// 1 when a level is unsolvable or unreadable (and, for check, when a board
// lacks a start or a goal, holds squares of unknown type or a kind of tile
// that makes no difference, or is not wholly in view; for code, when a board
// has no code; for decode, when a code is wrong), 2 for bad input.

#include <iosfwd>
#include <string>

constexpr int exitOk = 0;
constexpr int exitFailed = 1;
constexpr int exitBadInput = 2;

int solveCommand(const std::string& levelPath, std::ostream& out, std::ostream& err);
// aspect is the picture's shape as W:H (say 16:9 or 9:19.5); empty for the
// design's 4:3 window.
int checkCommand(const std::string& listPath, const std::string& aspect, std::ostream& out, std::ostream& err);
// What the board asks of the player (BoardMeasures); fails when it is
// unsolvable or holds a kind of tile that makes no difference.
int measureCommand(const std::string& levelPath, std::ostream& out, std::ostream& err);
int mapCommand(const std::string& levelPath, std::ostream& out, std::ostream& err);
int replayCommand(const std::string& listPath, const std::string& moves, std::ostream& out, std::ostream& err);
// The board's code (board/BoardCode.h) on one line; fails with one line
// when the board has none.
int codeCommand(const std::string& levelPath, std::ostream& out, std::ostream& err);
// The board a code holds written to outPath as a level file; a wrong code
// fails with one line and writes nothing.
int decodeCommand(const std::string& code, const std::string& outPath, std::ostream& out, std::ostream& err);
// A board made from the seed alone (generator/BoardGenerator.h) written to
// outPath as a level file; kindNames as "fire,water,change", empty for none.
int generateCommand(const std::string& seedText, const std::string& parText, const std::string& kindNames,
                    const std::string& outPath, std::ostream& out, std::ostream& err);
// Board BOARD (from 1) of the endless run of the seed (generator/EndlessRun.h),
// as the game makes it, written to outPath as a level file.
int endlessCommand(const std::string& seedText, const std::string& boardText, const std::string& outPath,
                   std::ostream& out, std::ostream& err);
