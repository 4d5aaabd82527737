#pragma once
// The preferences dialog's controls, found by their object names as a screen
// reader or a test sees them; a missing control fails the test.
#include "TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace prefstest {

inline QCheckBox *Box(const QWidget &dialog, const char *name) {
    return xwdtest::Child<QCheckBox>(dialog, name);
}
inline QPushButton *Button(const QWidget &dialog, const char *name) {
    return xwdtest::Child<QPushButton>(dialog, name);
}
inline QLineEdit *Field(const QWidget &dialog, const char *name) {
    return xwdtest::Child<QLineEdit>(dialog, name);
}
inline QLabel *Caption(const QWidget &dialog, const char *name) {
    return xwdtest::Child<QLabel>(dialog, name);
}
inline QWidget *Control(const QWidget &dialog, const char *name) {
    return xwdtest::Child<QWidget>(dialog, name);
}
inline QTabWidget *Pages(const QWidget &dialog) {
    return xwdtest::Child<QTabWidget>(dialog, "PageControl1");
}
// The Fonts page's preview of the clue list.
inline QListWidget *ClueListPreview(const QWidget &dialog) {
    return xwdtest::Child<QListWidget>(dialog, "SolveList");
}
// Brings a page to the front: GeneralSheet, ViewSheet, ToolsSheet or FontsSheet.
inline void ShowPage(const QWidget &dialog, const char *page) {
    Pages(dialog)->setCurrentWidget(Control(dialog, page));
}

} // namespace prefstest
