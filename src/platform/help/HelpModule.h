#pragma once
// The interface of the help module, a library the program loads when help is
// first asked for, so that it starts without the help engine. Plain C
// functions, looked up by name; GUI thread only, with a running application.
#include <QtGlobal>

namespace xwd {

#ifdef XWD_HELP_MODULE_BUILD
#define XWD_HELP_API Q_DECL_EXPORT
#else
#define XWD_HELP_API
#endif

extern "C" {

// Requests of xwd_help_request.
enum { XwdHelpContents = 0, XwdHelpPartialKey = 1, XwdHelpContext = 2 };

// Shows the help viewer (created on the first request) on the help collection
// at `collection` (a .qhc file, UTF-8 path): its contents, its keyword index
// with `keyword` (UTF-8) in the keyword field, or the topic whose keyword id
// is "ctx" followed by `context`. Returns null when the viewer shows it,
// otherwise a message (UTF-8, valid until the next call).
XWD_HELP_API const char *xwd_help_request(const char *collection, int request, const char *keyword,
                                          int context);

// Closes the viewer and frees the help engine; the next request opens it again.
XWD_HELP_API void xwd_help_quit();
}

using XwdHelpRequestFn = const char *(*)(const char *, int, const char *, int);
using XwdHelpQuitFn = void (*)();

} // namespace xwd
