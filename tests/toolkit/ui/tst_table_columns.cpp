// Columns sized to their contents from their longest texts: the widths the
// view's own sizing gives, measured over every row, for tables of a few rows
// and of a thousand.
#include "toolkit/ui/table_columns.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Fill = std::function<void(QStandardItemModel &)>;

// A view as the pages set theirs up: no row header, no wrapping.
std::unique_ptr<QTableView> viewOf(QStandardItemModel *model)
{
    // The view only borrows the model, as setModel takes no ownership, so the model has to outlive
    // the view returned here.
    auto view = std::make_unique<QTableView>();
    view->verticalHeader()->hide();
    view->setWordWrap(false);
    view->setModel(model);
    return view;
}

QList<int> widthsOf(const QTableView &view)
{
    QList<int> widths;
    for (int column = 0; column < view.model()->columnCount(); ++column)
        widths.append(view.columnWidth(column));
    return widths;
}

// Rows count from 0 and names from 1: row 0 gives "Player 1" and row 999 "Player 1000".
QString nameOf(int row)
{
    return QStringLiteral("Player %1").arg(row + 1);
}

} // namespace

// Lets a std::function be stored in a QVariant, which is how a test's data column carries it to
// QFETCH.
Q_DECLARE_METATYPE(Fill)

class TableColumnsTest : public QObject
{
    Q_OBJECT

private slots:
    void sameWidthsAsEveryRowMeasured_data();
    void sameWidthsAsEveryRowMeasured();
};

// A row holds a function, not a model: the model is filled later, inside the test, so that no data
// outlives its row.
void TableColumnsTest::sameWidthsAsEveryRowMeasured_data()
{
    QTest::addColumn<Fill>("fill");

    QTest::newRow("a few rows") << Fill([](QStandardItemModel &model) {
        model.setColumnCount(2);
        const QStringList names{
            QStringLiteral("Ann"), QStringLiteral("Bartholomew Longname"), QStringLiteral("Cy")};
        for (int row = 0; row < names.size(); ++row) {
            model.appendRow(
                {new QStandardItem(names[row]), new QStandardItem(QString::number(row * 1000))});
        }
    });
    QTest::newRow("a thousand rows, the longest far down") << Fill([](QStandardItemModel &model) {
        model.setColumnCount(2);
        for (int row = 0; row < 1000; ++row) {
            // The widest name sits at row 913, so a sizing that looked only at the first rows
            // would come out too narrow. A thousand rows is also as far as the header's default
            // precision lets the view's own sizing look.
            const QString name
                = row == 913 ? QStringLiteral("Maximiliane Wolkenstein-Rodenegg") : nameOf(row);
            model.appendRow({new QStandardItem(name), new QStandardItem(QString::number(row))});
        }
    });
    QTest::newRow("numbers of growing length") << Fill([](QStandardItemModel &model) {
        model.setColumnCount(1);
        // The texts grow from "0" to "358801" (599 * 599), so the widest cells come last.
        for (int row = 0; row < 600; ++row)
            model.appendRow(new QStandardItem(QString::number(row * row)));
    });
    QTest::newRow("check boxes and icons") << Fill([](QStandardItemModel &model) {
        model.setColumnCount(2);
        QPixmap picture(16, 16);
        picture.fill(Qt::red);
        for (int row = 0; row < 300; ++row) {
            auto *state = new QStandardItem;
            state->setCheckable(true);
            state->setCheckState(row % 2 ? Qt::Checked : Qt::Unchecked);
            // Text length alone does not decide the width here: row 10 shows "10" beside an icon,
            // row 12 shows "12" without one. The first column has no text at all, only the check
            // box.
            auto *trend = new QStandardItem(QString::number(row % 17));
            if (row % 3)
                trend->setIcon(QIcon(picture));
            model.appendRow({state, trend});
        }
    });
    QTest::newRow("headings wider than the cells") << Fill([](QStandardItemModel &model) {
        model.setHorizontalHeaderLabels(
            {QStringLiteral("A rather long heading"), QStringLiteral("Another one")});
        for (int row = 0; row < 40; ++row)
            model.appendRow({new QStandardItem(QStringLiteral("x")), new QStandardItem()});
    });
    QTest::newRow("no rows") << Fill([](QStandardItemModel &model) {
        // Setting the labels creates the two columns, so there are widths to compare even without
        // a row.
        model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Games")});
    });
}

void TableColumnsTest::sameWidthsAsEveryRowMeasured()
{
    QFETCH(Fill, fill);
    QStandardItemModel model;
    fill(model);
    // Both views share one model, filled before either measures it, so the sizing call is the only
    // difference between them. Declared after the model, they are destroyed before it.
    const auto everyRow = viewOf(&model);
    everyRow->resizeColumnsToContents();
    const auto longest = viewOf(&model);
    zq::fitColumnsToContents(longest.get());
    QCOMPARE(widthsOf(*longest), widthsOf(*everyRow));
}

QTEST_MAIN(TableColumnsTest)
#include "tst_table_columns.moc"
