#pragma once
// The pictures of the score card and the game clock.
#include <QImage>

QImage ScoreCardPicture(); // the card's Image1, 113 x 130
QImage ClockFacePicture(); // the clock's background, 112 x 26
QImage PauseGlyph();       // the clock's pause button, 16 x 16
