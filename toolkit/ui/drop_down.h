#pragma once

#include <QComboBox>
#include <QList>
#include <QVariant>

namespace zq {

// An entry of a drop-down: what it shows and the value it stands for.
struct DropDownEntry
{
    QString label;
    QVariant value;
    QString secondLine;

    bool operator==(const DropDownEntry &other) const = default;
};

// A drop-down list of values, each shown by a label (and, optionally, a
// second line in grey). Shows its hint while no value is chosen. valueChosen
// tells of a choice by the user only, not of setValue().
class DropDown : public QComboBox
{
    Q_OBJECT

public:
    explicit DropDown(QWidget *parent = nullptr);

    void setHint(const QString &hint);
    void addValue(const QString &label, const QVariant &value, const QString &secondLine = {});
    void clearValues();
    // Puts `entries` in place of the list's, the hint showing; a list that
    // holds them already stays as it is, with the entry it shows. A refill
    // tells a screen reader of the list and of the value shown, also where
    // nothing changed, and a page fills its lists again on every rebuild.
    void setValues(const QList<DropDownEntry> &entries);
    QList<DropDownEntry> values() const;

    // Shows the entry of `value`, or the hint when no entry holds it.
    void setValue(const QVariant &value);
    // The value of the entry shown; null while the hint shows.
    QVariant value() const;

    // As narrow as its least contents length, however long the hint: what it
    // shows ends in an ellipsis where it is narrower.
    QSize minimumSizeHint() const override;

signals:
    void valueChosen(const QVariant &value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Adds `entries` at the end, the entry shown staying as it was.
    void appendValues(const QList<DropDownEntry> &entries);
};

} // namespace zq
