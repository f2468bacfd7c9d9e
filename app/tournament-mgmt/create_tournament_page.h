// Creates a tournament of one of the types the chosen site offers, selects it
// and opens the main page on it.
#pragma once

#include "app/providers/type_catalogue.h"
#include "toolkit/ui/app_bar.h"
#include "toolkit/ui/load_state.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/screen_task.h"

#include <QPointer>
#include <QtGlobal>

#include <optional>

class QGridLayout;
class QWidget;

namespace zq::app {

class CreateTournamentPage : public zq::Screen
{
    Q_OBJECT

public:
    explicit CreateTournamentPage(QWidget *parent = nullptr);

    // The type catalogue, once it has been read.
    const std::optional<TypeCatalogue> &catalogue() const { return m_catalogue; }
    bool isBusy() const { return m_busy; }
    zq::LoadStateView *loadState() const { return m_loadState; }
    // The card of `typeId`, when that type is offered.
    QWidget *cardOf(qint64 typeId) const;

    // The name shown for `typeId`: its label, else the text for an unknown type.
    QString typeLabel(qint64 typeId) const;
    static QString iconName(qint64 typeId);

    zq::ScreenTask loadTypes();
    // Asks whether to create a tournament of `typeId`, and creates it on yes.
    void confirmCreate(qint64 typeId);
    zq::ScreenTask createTournament(qint64 typeId);

protected:
    void initState() override;
    void build() override;
    void retranslate() override;

private:
    void fillGrid();
    void setBusy(bool busy);

    QPointer<zq::AppBar> m_appBar;
    QPointer<zq::LoadStateView> m_loadState;
    QPointer<QWidget> m_grid;
    QGridLayout *m_gridLayout = nullptr;
    QPointer<QWidget> m_overlay;
    std::optional<TypeCatalogue> m_catalogue;
    bool m_busy = false;
    bool m_loadStarted = false;
};

} // namespace zq::app
