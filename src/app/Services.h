#pragma once
// The program's services: the one object, made in main before the main
// window and destroyed after it, that owns what lives for the whole run (the
// puzzle document, the sound cues, the tool launcher, the letter set, the
// free resources figure, the screen cursor table, the help viewer, the
// printer, and the About box and the MDI children's caption style, made on
// first use) and hands each window what it needs. Nothing of it is reached
// through a global.
#include "model/WordRules.h"
#include "platform/HelpViewer.h"
#include "platform/Printer.h"
#include "platform/ScreenCursors.h"
#include "procs/PuzzleDocument.h"
#include "tools/FreeResources.h"
#include "tools/SoundCues.h"
#include "tools/ToolLauncher.h"

#include <memory>

namespace xwd {

class AboutBox;
class SmallCaptionStyle;

class Services {
public:
    Services();
    ~Services();
    Services(const Services &) = delete;
    Services &operator=(const Services &) = delete;

    PuzzleDocument &Document() { return document_; }
    SoundCues &Sounds() { return sounds_; }
    ToolLauncher &Launcher() { return launcher_; }
    // The help viewer (its module loaded on the first help request).
    HelpViewer &Help() { return help_; }
    // The printer (its module loaded on the first Print or Printer Setup).
    Printer &Printing() { return printer_; }
    // The letters the grid accepts; keeps its value from one grid window to
    // the next.
    LetterSet &Letters() { return letters_; }
    FreeResources &Resources() { return resources_; }
    // The screen cursor table the main window fills and the solving windows read.
    ScreenCursors &Cursors() { return cursors_; }
    // The About box, made by the first call (it has no parent window).
    AboutBox &About();
    // The style of the small caption every MDI child draws, made by the first
    // call (after the application's style is set).
    SmallCaptionStyle &CaptionStyle();

private:
    SoundCues sounds_;
    PuzzleDocument document_;
    ToolLauncher launcher_;
    HelpViewer help_;
    Printer printer_;
    LetterSet letters_{};
    FreeResources resources_;
    ScreenCursors cursors_;
    std::unique_ptr<AboutBox> about_;
    std::unique_ptr<SmallCaptionStyle> captionStyle_;
};

} // namespace xwd
