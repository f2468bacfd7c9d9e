#pragma once

#include <QString>

#include <functional>

class QAccessibleEvent;
class QLabel;
class QWidget;

namespace zq {

// What a screen reader is told of the toolkit's own widgets, which Qt knows
// nothing of: the message bar and a spoken label are notifications (which
// screen readers speak as they appear), the panel of a dialog or sheet a
// dialog named by its title, the destinations of a bottom bar page tabs, a
// card a group named by what it shows, the progress ring a busy indicator and
// a picture a graphic. Installed once for the application; every widget that
// needs it installs it when it is made, so it holds outside a shell too.
//
// What Qt tells a screen reader passes here first: no character of a hidden
// text reaches one. Qt's text events of a field in password mode carry the
// very text typed, pasted, set or deleted, whatever the field shows; here
// they carry the mask characters the field shows in its place (nothing for a
// field that shows nothing), so the positions still add up.
void installAccessibility();

// Hears what a screen reader is told, as it is told (the gallery's check, the
// tests): while a listener is set, Qt's accessibility is on as when a screen
// reader listens, and every event goes to the listener too. An empty listener
// ends the listening and leaves Qt's accessibility as it was before.
using AccessibilityListener = std::function<void(QAccessibleEvent *event)>;
void listenToAccessibility(AccessibilityListener listener);
// The text an event carries: what a text event says was inserted, removed or
// replaced (both, for a replacement); nothing for other events.
QString textCarriedBy(const QAccessibleEvent *event);

// Gives `widget` `name` as the name a screen reader says, and tells the
// reader only when the name changes: Qt tells a rename on every call, also
// to the name the widget has, and a page that names its controls again on
// every rebuild would flood the reader.
void nameForReaders(QWidget *widget, const QString &name);

// Makes `label` the label that a screen reader reads for `control`: its
// buddy, with `name` (the label's words, without marks) as the control's
// name. Called again when the language changes.
void labelFor(QLabel *label, QWidget *control, const QString &name);

// A button's text as a screen reader says it: the mnemonic's mark gone, and
// "&&" one ampersand, as the button shows it.
QString withoutMnemonic(QString text);

// Marks `field` as holding an entry that was refused (a score that is no
// score), with `reason` as a screen reader says it after the field's name,
// or clears the mark for an empty `reason`. The field's look follows the mark
// (its "invalid" property, as the Theme draws it).
void setEntryRefused(QWidget *field, const QString &reason);
bool isEntryRefused(const QWidget *field);

} // namespace zq
