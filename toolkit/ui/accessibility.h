#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace zq {

// What a screen reader is told of the toolkit's own widgets, which Qt knows
// nothing of: the message bar is an alert, the panel of a dialog or sheet a
// dialog named by its title, the destinations of a bottom bar page tabs, a
// card a group named by what it shows, the progress ring a busy indicator and
// a picture a graphic. Installed once for the application; every widget that
// needs it installs it when it is made, so it holds outside a shell too.
void installAccessibility();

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
