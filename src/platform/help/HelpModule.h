#pragma once
// The interface of the help module, a library the program loads when help is
// first asked for, so that it starts without the help engine. Plain C
// functions, looked up by name; GUI thread only, with a running application.
// The viewer's window and engine live in a handle the caller opens and
// closes again.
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

// One help viewer: its window and help engine, made on its first request;
// known only to the module.
struct XwdHelpViewer;

// A viewer that shows nothing yet.
XWD_HELP_API XwdHelpViewer *xwd_help_open();

// Shows the viewer (its window created on the first request) on the help
// collection at `collection` (a .qhc file, UTF-8 path): its contents, its
// keyword index with `keyword` (UTF-8) in the keyword field, or the topic
// whose keyword id is "ctx" followed by `context`. Returns null when the
// viewer shows it, otherwise a message (UTF-8, valid until the viewer's next
// call).
XWD_HELP_API const char *xwd_help_request(XwdHelpViewer *viewer, const char *collection,
                                          int request, const char *keyword, int context);

// Closes the viewer's window and frees its help engine; the next request
// opens them again.
XWD_HELP_API void xwd_help_quit(XwdHelpViewer *viewer);

// Closes the viewer's window and frees the viewer.
XWD_HELP_API void xwd_help_close(XwdHelpViewer *viewer);
}

using XwdHelpOpenFn = XwdHelpViewer *(*)();
using XwdHelpRequestFn = const char *(*)(XwdHelpViewer *, const char *, int, const char *, int);
using XwdHelpQuitFn = void (*)(XwdHelpViewer *);
using XwdHelpCloseFn = void (*)(XwdHelpViewer *);

} // namespace xwd
