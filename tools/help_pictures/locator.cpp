#include "locator.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/localization_key.h"
#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/material_icons.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/popup_menu.h"
#include "toolkit/ui/screen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolTip>

#include <algorithm>
#include <vector>

using namespace zq::app;

namespace zq::pictures {

namespace {

struct Candidate
{
    QWidget *widget;
    QRect local;
    QString text;
    bool inRow = false;
};

// What a label shows, without its markup.
QString shownText(const QLabel *label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(text))
        return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

QString withoutMnemonic(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

bool isShown(const QWidget *widget, const QWidget *root)
{
    return widget->isVisibleTo(root) && widget->isVisible();
}

// The part of `local` (in the coordinates of `widget`) that the widget's
// ancestors up to `root` leave in sight, in root's coordinates; empty when a
// scrolling area or a clipping parent hides all of it.
QRect inSight(const QWidget *widget, const QRect &local, const QWidget *root)
{
    QRect rect = local.intersected(widget->rect());
    for (const QWidget *each = widget; each != root; each = each->parentWidget()) {
        if (!each->parentWidget() || each->isWindow())
            return {};
        rect.translate(each->pos());
        rect = rect.intersected(each->parentWidget()->rect());
    }
    return rect;
}

// How far below the top a widget stands: 0 over the screen stack (an open
// menu, the message bar), 1 in the top entry of the stack, 2 in the one under
// it, and so on.
int layerOf(const QWidget *widget, const Navigator *navigator)
{
    if (!navigator || !navigator->isAncestorOf(widget))
        return 0;
    const Screen *entry = navigator->entryOf(widget);
    for (int i = navigator->depth() - 1; i >= 0; --i) {
        if (navigator->at(i) == entry)
            return navigator->depth() - i;
    }
    return navigator->depth() + 1;
}

// Every text the widget shows, with where it shows it.
void collectTexts(QWidget *widget, std::vector<Candidate> &out)
{
    const QRect whole = widget->rect();
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        out.push_back({widget, whole, withoutMnemonic(button->text())});
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        out.push_back({widget, whole, shownText(label)});
    } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
        out.push_back({widget, whole, field->text()});
        out.push_back({widget, whole, field->placeholderText()});
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        out.push_back({widget, whole, combo->currentText()});
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        out.push_back({widget, whole, group->title()});
    } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            out.push_back({widget, tabs->tabRect(i), withoutMnemonic(tabs->tabText(i))});
    } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
        QAbstractItemModel *model = header->model();
        const int count = model ? header->count() : 0;
        for (int i = 0; i < count; ++i) {
            if (header->isSectionHidden(i))
                continue;
            const int start = header->sectionViewportPosition(i);
            const int size = header->sectionSize(i);
            const QRect section = header->orientation() == Qt::Horizontal
                ? QRect(start, 0, size, header->height())
                : QRect(0, start, header->width(), size);
            out.push_back({header->viewport(), section,
                model->headerData(i, header->orientation(), Qt::DisplayRole).toString()});
        }
    } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        QAbstractItemModel *model = view->model();
        if (!model)
            return;
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                const QRect cell = view->visualRect(index);
                if (!cell.intersects(view->viewport()->rect()))
                    continue;
                out.push_back(
                    {view->viewport(), cell, model->data(index, Qt::DisplayRole).toString(), true});
            }
        }
    }
}

// The spots of a list or table whose tooltip is `wanted` (what its delegate
// answers where the pointer rests), one box per item that has them.
void collectTooltipSpots(
    QAbstractItemView *view, const QString &wanted, std::vector<Candidate> &out)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    QWidget *viewport = view->viewport();
    constexpr int kStep = 3;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QRect cell = view->visualRect(index).intersected(viewport->rect());
            QRect spots;
            for (int y = cell.top(); y <= cell.bottom(); y += kStep) {
                for (int x = cell.left(); x <= cell.right(); x += kStep) {
                    const QPoint point(x, y);
                    QHelpEvent event(QEvent::ToolTip, point, viewport->mapToGlobal(point));
                    // The view hands the question to its delegate, which
                    // leaves the event accepted where it showed a tooltip.
                    QCoreApplication::sendEvent(viewport, &event);
                    if (event.isAccepted() && QToolTip::text() == wanted)
                        spots |= QRect(x - kStep / 2, y - kStep / 2, kStep, kStep);
                }
            }
            if (!spots.isNull())
                out.push_back({viewport, spots.intersected(cell), wanted});
        }
    }
    QToolTip::hideText();
}

// The tick box of each row of `view` that shows a text `matches` takes: the
// row's first cell that carries a check state.
template <typename Matches>
void collectTickBoxes(QAbstractItemView *view, const Matches &matches, std::vector<Candidate> &out)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const int columns = model->columnCount(view->rootIndex());
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        bool named = false;
        for (int column = 0; column < columns && !named; ++column) {
            named = matches(
                model->index(row, column, view->rootIndex()).data(Qt::DisplayRole).toString());
        }
        if (!named)
            continue;
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            if (!index.data(Qt::CheckStateRole).isValid())
                continue;
            const QRect cell = view->visualRect(index);
            if (cell.intersects(view->viewport()->rect()))
                out.push_back({view->viewport(), cell, {}, true});
            break;
        }
    }
}

// Whether `button` shows the Material icon `name`: their shapes (drawn at the
// button's icon size, colour aside) cover the same pixels.
bool showsIcon(const QAbstractButton *button, const QString &name)
{
    if (button->icon().isNull())
        return false;
    const QSize size = button->iconSize();
    const QImage shown
        = button->icon().pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage wanted = zq::icon(name, size.height())
                              .pixmap(size, 1.0)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    if (shown.size() != wanted.size())
        return false;
    int both = 0;
    int either = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool a = qAlpha(shown.pixel(x, y)) > 128;
            const bool b = qAlpha(wanted.pixel(x, y)) > 128;
            both += a && b;
            either += a || b;
        }
    }
    return either > 0 && both >= 0.85 * either;
}

QRect inRoot(const QWidget *widget, const QRect &local, const QWidget *root)
{
    if (widget->window() == root->window())
        return QRect(widget->mapTo(root, local.topLeft()), local.size());
    // A menu is a window of its own over the root.
    return QRect(root->mapFromGlobal(widget->mapToGlobal(local.topLeft())), local.size());
}

} // namespace

std::optional<Locator> Locator::parse(const QString &pattern, QString *error)
{
    static const QRegularExpression syntax(
        QStringLiteral("^(key|tip|text|name|class|icon|tick)(~?):(.+?)(?:#(\\d+))?$"));
    const QRegularExpressionMatch match = syntax.match(pattern);
    if (!match.hasMatch()) {
        *error = QStringLiteral("\"%1\" is no locator (kind:value[#n])").arg(pattern);
        return std::nullopt;
    }
    Locator locator;
    locator.m_pattern = pattern;
    const QString kind = match.captured(1);
    locator.m_contains = !match.captured(2).isEmpty();
    locator.m_value = match.captured(3);
    if (match.hasCaptured(4))
        locator.m_index = qMax(1, match.captured(4).toInt());

    if (kind == QLatin1String("key") || kind == QLatin1String("tip")) {
        const AppLocalizations *l10n = AppLocalizations::current();
        std::optional<QString> text = l10n ? l10n->textByName(locator.m_value) : std::nullopt;
        // A text with arguments is known by what comes before its first one.
        const std::optional<l10n::Key> key = l10n::keyNamed(locator.m_value);
        if (!text && l10n && key && locator.m_contains)
            text = l10n->text(*key).section(QStringLiteral("{1}"), 0, 0).trimmed();
        if (!text || text->isEmpty()) {
            *error = QStringLiteral("\"%1\": the catalogue has no text \"%2\"")
                         .arg(pattern, locator.m_value);
            return std::nullopt;
        }
        locator.m_value = *text;
        locator.m_kind = kind == QLatin1String("key") ? Kind::Text : Kind::Tooltip;
    } else if (kind == QLatin1String("text")) {
        locator.m_kind = Kind::Text;
    } else if (kind == QLatin1String("tick")) {
        locator.m_kind = Kind::Tick;
    } else if (kind == QLatin1String("name")) {
        locator.m_kind = Kind::ObjectName;
    } else if (kind == QLatin1String("icon")) {
        locator.m_kind = Kind::Icon;
    } else {
        locator.m_kind = Kind::ClassName;
    }
    return locator;
}

bool Locator::matches(const QString &text) const
{
    if (text.isEmpty())
        return false;
    return m_contains ? text.contains(m_value) : text == m_value;
}

std::optional<Found> Locator::find(QWidget *root, Reach reach) const
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    QMenu *menu = zq::openMenu();
    if (menu && menu->isVisible())
        widgets.append(menu);
    auto *shell = qobject_cast<AppShell *>(root);
    const Navigator *navigator = shell ? shell->navigator() : root->findChild<Navigator *>();

    std::vector<Candidate> hits;
    for (QWidget *widget : std::as_const(widgets)) {
        if (widget != menu && !isShown(widget, root))
            continue;
        switch (m_kind) {
        case Kind::ObjectName:
            if (widget->objectName() == m_value)
                hits.push_back({widget, widget->rect(), {}});
            break;
        case Kind::ClassName:
            if (widget->inherits(m_value.toLatin1().constData()))
                hits.push_back({widget, widget->rect(), {}});
            break;
        case Kind::Icon:
            if (auto *button = qobject_cast<QAbstractButton *>(widget);
                button && showsIcon(button, m_value))
                hits.push_back({widget, widget->rect(), {}});
            break;
        case Kind::Tooltip:
            if (matches(widget->toolTip()))
                hits.push_back({widget, widget->rect(), {}});
            else if (auto *view = qobject_cast<QAbstractItemView *>(widget);
                     view && !qobject_cast<QHeaderView *>(view))
                collectTooltipSpots(view, m_value, hits);
            break;
        case Kind::Tick:
            if (auto *view = qobject_cast<QAbstractItemView *>(widget);
                view && !qobject_cast<QHeaderView *>(view)) {
                collectTickBoxes(
                    view, [this](const QString &text) { return matches(text); }, hits);
            }
            break;
        case Kind::Text: {
            if (auto *open = qobject_cast<QMenu *>(widget)) {
                for (QAction *action : open->actions()) {
                    if (matches(withoutMnemonic(action->text())))
                        hits.push_back({open, open->actionGeometry(action), {}});
                }
                break;
            }
            std::vector<Candidate> texts;
            collectTexts(widget, texts);
            for (const Candidate &candidate : texts) {
                if (matches(candidate.text))
                    hits.push_back(candidate);
            }
            break;
        }
        }
    }

    // The matches of the highest layer that has any, where they stand.
    std::vector<std::pair<int, Found>> placed;
    for (const Candidate &candidate : hits) {
        QRect where;
        if (candidate.widget->window() != root->window())
            where = inRoot(candidate.widget, candidate.local, root);
        else if (reach == Reach::InSight)
            where = inSight(candidate.widget, candidate.local, root);
        else
            where = inRoot(candidate.widget, candidate.local, root);
        if (where.isEmpty())
            continue;
        placed.push_back({layerOf(candidate.widget, navigator),
            Found{candidate.widget, candidate.local, where, candidate.inRow}});
    }
    if (placed.empty())
        return std::nullopt;
    const int top
        = std::min_element(placed.begin(), placed.end(), [](const auto &a, const auto &b) {
              return a.first < b.first;
          })->first;
    std::vector<Found> found;
    for (const auto &[layer, each] : placed) {
        if (layer == top)
            found.push_back(each);
    }
    if (int(found.size()) < m_index)
        return std::nullopt;
    // Reading order: top to bottom, then from the leading edge.
    const bool rtl = root->layoutDirection() == Qt::RightToLeft;
    std::stable_sort(found.begin(), found.end(), [rtl](const Found &a, const Found &b) {
        if (a.inRoot.top() != b.inRoot.top())
            return a.inRoot.top() < b.inRoot.top();
        return rtl ? a.inRoot.left() > b.inRoot.left() : a.inRoot.left() < b.inRoot.left();
    });
    return found[size_t(m_index - 1)];
}

} // namespace zq::pictures
