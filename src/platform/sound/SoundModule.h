#pragma once
// The interface of the sound module, a library the clip player loads on the
// first clip so that the program starts without the audio stack. Plain C
// functions, looked up by name; they run on the GUI thread only.
#include <QtGlobal>

namespace xwd {

#ifdef XWD_SOUND_MODULE_BUILD
#define XWD_SOUND_API Q_DECL_EXPORT
#else
#define XWD_SOUND_API
#endif

extern "C" {

// Plays the clip ":/sounds/NAME.wav" (NAME in UTF-8) from the program's
// resources, stopping the one still playing. Unknown clips and a machine
// without audio output are silently ignored. Needs a running application.
XWD_SOUND_API void xwd_sound_play(const char *name);

// Frees every loaded clip; the next play loads them again.
XWD_SOUND_API void xwd_sound_release();

// Non-zero when an audio output is there to play on; asked of the system
// once, quietly, and remembered.
XWD_SOUND_API int xwd_sound_has_output();
}

using XwdSoundPlayFn = void (*)(const char *);
using XwdSoundReleaseFn = void (*)();
using XwdSoundHasOutputFn = int (*)();

} // namespace xwd
