#pragma once
// The grid's pictures, drawn onto any canvas from the record alone: a square,
// a word, the whole grid, the answers view, one frame of the celebration and
// the error crosses. The grid window draws with them; the preferences preview
// and the printout can use the steps their own drawings share.
//
// Coordinates are pixels of the canvas with the grid's top-left corner at
// (0, 0); square (x, y), 1-based, covers (x-1)*S to x*S in both directions
// with its outline, so neighbours share their outline.
#include "PuzzleRecord.h"
#include "TCanvas.h"
#include "XwdColor.h"
#include "XwdRules.h"

#include <QString>
#include <cstdint>
#include <random>

// How the grid looks: the colour of blocks and lines, of letter squares, and
// the letters' font with its colour; with Numbers, the word-start squares
// carry those numbers in their top-left corners (a table made once per
// puzzle, owned by the caller).
struct TGridLook {
    TColor Filled = clBlack;
    TColor Blank = clWhite;
    TFont Font;
    const xwd::SquareNumberTable *Numbers = nullptr;
};

// Squares below this side get no numbers: the digits would not be readable.
inline constexpr int kSmallestNumberedSquare = 15;
// The font of the square numbers at square size S: the letters' face, plain,
// in their colour, about a quarter of the square high.
TFont SquareNumberFont(const TFont &letters, int squareSize);
// Draws number in the top-left corner of the square whose outline starts at
// (X, Y), transparently; nothing for 0 or below the smallest numbered square.
// The numbers depend on the grid alone, so a picture of the squares without
// their letters can hold them.
void DrawSquareNumber(TCanvas &canvas, const TFont &letters, int squareSize, int X, int Y,
                      int number);

// Which letters a square shows: the player's entries, or the solution with
// "?" for a square whose solution is a space.
enum class TGridLetters { Entries, Answers };

// The one-character text of a code-page byte, made once (drawing allocates nothing).
const QString &GridCharText(std::uint8_t b);

// Draws the square that holds pixel (X, Y), outlined in the look's Filled
// colour and filled with fill (blocks with Filled), its letter centred; the
// square's outline starts at (X, Y). Nothing outside the grid.
void DrawGridSquare(TCanvas &canvas, const PuzzleRecord &rec, int squareSize, const TGridLook &look,
                    int X, int Y, TColor fill, TGridLetters letters = TGridLetters::Entries);
// Draws the word of direction dir from the square holding pixel (X, Y) to
// the word's end, every square filled with fill; returns the squares drawn.
int DrawGridWord(TCanvas &canvas, const PuzzleRecord &rec, int squareSize, const TGridLook &look,
                 int X, int Y, xwd::Direction dir, TColor fill);
// Every square of the grid, letter squares filled with the look's Blank.
void DrawGridSquares(TCanvas &canvas, const PuzzleRecord &rec, int squareSize,
                     const TGridLook &look, TGridLetters letters = TGridLetters::Entries);
// The answers view: every square with its solution letter in grey.
void DrawGridAnswers(TCanvas &canvas, const PuzzleRecord &rec, int squareSize,
                     const TGridLook &look);
// One frame of the celebration: 50 tries at a random square, each open one
// getting its solution letter in one of eight colours, over what is there.
void DrawCelebrationFrame(TCanvas &canvas, const PuzzleRecord &rec, int squareSize,
                          const TFont &font, std::mt19937 &rng);
// A red cross of width 2 over every open square whose entry is wrong.
void DrawErrorCrosses(TCanvas &canvas, const PuzzleRecord &rec, int squareSize);
