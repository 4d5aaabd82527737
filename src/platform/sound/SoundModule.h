#pragma once
// The interface of the sound module, a library the clip player loads on the
// first clip so that the program starts without the audio stack. Plain C
// functions, looked up by name; they run on the GUI thread only. What the
// module holds lives in a bank the caller opens and closes again.
#include <QtGlobal>

namespace xwd {

#ifdef XWD_SOUND_MODULE_BUILD
#define XWD_SOUND_API Q_DECL_EXPORT
#else
#define XWD_SOUND_API
#endif

extern "C" {

// The clips loaded for one player, and what the system said of its audio
// outputs; known only to the module.
struct XwdSoundBank;

// A new, empty bank; null without a running application.
XWD_SOUND_API XwdSoundBank *xwd_sound_open();

// Plays the clip ":/sounds/NAME.wav" (NAME in UTF-8) from the program's
// resources, stopping the one of the bank still playing. Unknown clips and a
// machine without audio output are silently ignored. Needs a running
// application.
XWD_SOUND_API void xwd_sound_play(XwdSoundBank *bank, const char *name);

// Non-zero when an audio output is there to play on; asked of the system
// once a bank, quietly, and remembered.
XWD_SOUND_API int xwd_sound_has_output(XwdSoundBank *bank);

// Frees the bank and every clip it loaded.
XWD_SOUND_API void xwd_sound_close(XwdSoundBank *bank);
}

using XwdSoundOpenFn = XwdSoundBank *(*)();
using XwdSoundPlayFn = void (*)(XwdSoundBank *, const char *);
using XwdSoundHasOutputFn = int (*)(XwdSoundBank *);
using XwdSoundCloseFn = void (*)(XwdSoundBank *);

} // namespace xwd
