// A table's cells painted with their text laid out once and their check
// boxes copied from one painting of each look: the same picture,
// pixel for pixel, as the style's own painting of every cell, in the
// program's look, in English and in Arabic and at twice the text size.
#include "toolkit/ui/table_cell_delegate.h"

#include "toolkit/ui/app_shell.h"
#include "toolkit/ui/theme.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

QStandardItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(alignment);
    return item;
}

// Rows of what the program's tables show: numbers and names in each
// alignment, blue and underlined ones, a winner's filled row, a name too long
// for its column, a tick, an arrow beside a number, an empty cell and a
// right-to-left name.
void fill(QStandardItemModel &model)
{
    const Qt::Alignment left = Qt::AlignLeading | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QStringList names{QStringLiteral("Ann"), QStringLiteral("Bartholomew Longname"),
        QStringLiteral(u"\u0645\u062D\u0645\u062F \u0639\u0644\u064A"), QStringLiteral("Zo\u00eb"),
        QStringLiteral("An exceedingly long name that does not fit at all")};
    QPixmap arrow(16, 16);
    arrow.fill(Qt::darkGreen);
    for (int row = 0; row < 12; ++row) {
        QStandardItem *name = cell(names[row % names.size()], left);
        QStandardItem *games = cell(QString::number(row * 37) + (row % 4 ? "" : " !"), right);
        QStandardItem *ratio = cell(QString::number(row / 7.0, 'f', 2), Qt::AlignCenter);
        QStandardItem *top = cell(QString::number(row), Qt::AlignLeft | Qt::AlignTop);
        QStandardItem *bottom = cell(QStringLiteral("\u2713"), Qt::AlignRight | Qt::AlignBottom);
        auto *state = new QStandardItem;
        state->setCheckable(true);
        state->setCheckState(row % 2 ? Qt::Checked : Qt::Unchecked);
        QStandardItem *trend = cell(QString::number(row % 5), right);
        if (row % 3)
            trend->setIcon(QIcon(arrow));
        auto *empty = new QStandardItem;
        const QList<QStandardItem *> items{name, games, ratio, top, bottom, state, trend, empty};
        if (row % 5 == 1) {
            for (QStandardItem *item : items)
                item->setForeground(QColor(0x1565c0));
        }
        if (row % 6 == 2) {
            QFont underlined;
            underlined.setUnderline(true);
            for (QStandardItem *item : items)
                item->setFont(underlined);
        }
        if (row % 4 == 3) {
            for (QStandardItem *item : items)
                item->setBackground(QColor(0xffcc80));
        }
        model.appendRow(items);
    }
}

// The table as the pages set theirs up, in the shell's look, painted.
QImage paintedTable(zq::AppShell &shell, QStandardItemModel *model, QAbstractItemDelegate *delegate)
{
    auto *view = new QTableView(&shell);
    view->verticalHeader()->hide();
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->setWordWrap(false);
    if (delegate)
        view->setItemDelegate(delegate);
    view->setModel(model);
    view->resizeColumnsToContents();
    // The long name is cut to an ellipsis.
    view->setColumnWidth(0, 150);
    view->resize(900, 480);
    view->show();
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    view->render(&image);
    delete view;
    return image;
}

} // namespace

class TableCellDelegateTest : public QObject
{
    Q_OBJECT

private slots:
    void paintsAsTheStyle_data();
    void paintsAsTheStyle();
};

void TableCellDelegateTest::paintsAsTheStyle_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("textScale");

    QTest::newRow("English") << QStringLiteral("en") << 1.0;
    QTest::newRow("Arabic") << QStringLiteral("ar") << 1.0;
    QTest::newRow("English, twice the text") << QStringLiteral("en") << 2.0;
    QTest::newRow("Arabic, twice the text") << QStringLiteral("ar") << 2.0;
}

void TableCellDelegateTest::paintsAsTheStyle()
{
    QFETCH(QString, language);
    QFETCH(qreal, textScale);
    zq::Theme::setTextScale(textScale);
    const auto usual = qScopeGuard([] { zq::Theme::setTextScale(1); });
    zq::AppShell shell;
    shell.resize(1000, 600);
    shell.setLocaleCode(language);
    shell.show();
    QStandardItemModel model;
    fill(model);

    const QImage expected = paintedTable(shell, &model, nullptr);
    zq::TableCellDelegate delegate;
    const QImage painted = paintedTable(shell, &model, &delegate);
    QCOMPARE(painted.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            differing += painted.pixel(x, y) != expected.pixel(x, y);
    }
    QCOMPARE(differing, 0);
    // The table shows something: no empty picture passes as the same.
    QImage blank(expected.size(), expected.format());
    blank.fill(Qt::white);
    QVERIFY(expected != blank);
}

QTEST_MAIN(TableCellDelegateTest)
#include "tst_table_cell_delegate.moc"
