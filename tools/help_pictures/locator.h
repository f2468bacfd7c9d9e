// Finds a control on the screen the way a guide's step text names it: by the
// catalogue text it shows, its tooltip, a literal text, its object name or its
// class.
//
//   key:tournaments_bottom_nav      shows the (English) text of that key
//   key~:registered_players_label   shows a text that contains it
//   tip:reload_tournament_data_tooltip   its tooltip is that key's text
//   text:Mila Varenko               shows exactly this text (text~: contains)
//   name:next_page                  its object name
//   class:zq::FloatingButton        its class
//   icon:info                       a button showing that Material icon
//   tick:Mila Varenko               the tick box in the row of a table that
//                                   shows exactly this text (tick~: contains)
//
// key~: on a key with arguments looks for its text up to the first argument.
// A "#2" at the end takes the second match in reading order (top to bottom,
// then along the line); the first is taken otherwise. Texts are found on
// buttons, labels, fields, check boxes, tabs, the headers and cells of tables
// and lists, and the entries of an open menu; a tooltip also on the spots of
// a list or table that show it (a painted pencil).
//
// What is on top is searched first: an open menu, then the entries of the
// screen stack from the top down (a sheet before the page under its scrim).
// A lower entry counts only when the ones above it hold no match.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

class QAction;

namespace zq::pictures {

struct Found
{
    // The widget to click: the control itself, or the view, tab bar or menu
    // that holds it.
    QPointer<QWidget> widget;
    // Where the control is, in that widget's coordinates.
    QRect local;
    // The same in the coordinates of the picture's root.
    QRect inRoot;
    // A cell of a table or list: a mark's number stays in its row, where it
    // cannot be read as the row's above or below.
    bool inRow = false;
};

class Locator
{
public:
    // Parses `pattern`; an unknown kind or a key the catalogue lacks is an error
    // (`error` says which).
    static std::optional<Locator> parse(const QString &pattern, QString *error);

    enum class Reach {
        // Only what shows: a control clipped away by a scrolling area is not
        // found, one cut by it is found with its visible part.
        InSight,
        // Also what a scrolling area hides (the way to it is a scroll or a
        // click, which reaches a control wherever it is).
        Anywhere
    };

    // The match in `root` (and in the menu open over it), if any.
    std::optional<Found> find(QWidget *root, Reach reach = Reach::InSight) const;

    QString pattern() const { return m_pattern; }

private:
    enum class Kind {
        Text,
        Tooltip,
        ObjectName,
        ClassName,
        Icon,
        Tick
    };

    bool matches(const QString &text) const;

    QString m_pattern;
    Kind m_kind = Kind::Text;
    QString m_value;
    bool m_contains = false;
    int m_index = 1;
};

} // namespace zq::pictures
