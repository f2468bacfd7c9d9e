#include "toolkit/ui/bottom_sheet.h"

#include "toolkit/ui/natural_height.h"
#include "toolkit/ui/navigator.h"
#include "toolkit/ui/theme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtDebug>

namespace zq {

namespace {

constexpr qreal kTallShare = 0.75;
constexpr qreal kFitShare = 9.0 / 16.0;

// The grab bar of a tall sheet: 40 by 5, light grey, round ends, with 12
// pixels of space above and below.
class GrabBar : public QWidget
{
public:
    explicit GrabBar(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setFixedHeight(12 + 5 + 12);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::light().grabBar);
        painter.drawRoundedRect(QRectF((width() - 40) / 2.0, 12, 40, 5), 2.5, 2.5);
    }
};

} // namespace

// The sheet's panel: an optional grab bar over the content in a scroll area.
// A class of its own, which a screen reader sees as a dialog.
class SheetPanel : public QWidget
{
    Q_OBJECT

public:
    SheetPanel(QWidget *content, bool grabBar)
        : m_content(content)
        , m_ownMinimumHeight(content->minimumHeight())
    {
        setAttribute(Qt::WA_StyledBackground);
        setObjectName(QStringLiteral("zqBottomSheet"));
        Theme::setLook(this, Theme::Look::BottomSheet);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        if (grabBar) {
            m_grabBar = new GrabBar;
            column->addWidget(m_grabBar);
        }
        auto *scroll = m_scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(content);
        // setWidget() turns the background on; the sheet's own shows through.
        content->setAutoFillBackground(false);
        scroll->viewport()->setAutoFillBackground(false);
        column->addWidget(scroll, 1);
        // The scroll area keeps the content's layout requests to itself; the
        // sheet passes them on, so that it grows with content built after it
        // was measured (an embedded screen builds when first shown).
        content->installEventFilter(this);
        scroll->viewport()->installEventFilter(this);
    }

    int naturalHeight(int width) const
    {
        return zq::naturalHeight(m_content, width) + (m_grabBar ? m_grabBar->height() : 0);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_content && event->type() == QEvent::LayoutRequest) {
            QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
            keepNaturalHeight();
        } else if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
            keepNaturalHeight();
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // Content higher than the sheet scrolls at its own height. Left to the
    // scroll area, it would be squeezed to the least height of its rows
    // first: a button whose style sets its least height gives way below its
    // text once the text is larger than the style counted on.
    void keepNaturalHeight()
    {
        const int width = m_scroll->viewport()->width();
        const int wanted = m_content->hasHeightForWidth() ? m_content->heightForWidth(width)
                                                          : m_content->sizeHint().height();
        const int natural = qBound(m_ownMinimumHeight, wanted, m_content->maximumHeight());
        if (natural != m_content->minimumHeight())
            m_content->setMinimumHeight(natural);
    }

    QWidget *m_content;
    // The least height the content asks for itself.
    const int m_ownMinimumHeight;
    QScrollArea *m_scroll;
    QWidget *m_grabBar = nullptr;
};

BottomSheetRoute::BottomSheetRoute(Builder builder, BottomSheetOptions options, QWidget *parent)
    : ModalRoute(std::move(builder), options.dismissible, parent)
    , m_options(options)
{ }

QWidget *BottomSheetRoute::wrap(QWidget *content)
{
    auto *panel = new SheetPanel(content, m_options.tall);
    panel->setAccessibleName(m_options.name);
    return panel;
}

QRect BottomSheetRoute::panelGeometry(QWidget *panel) const
{
    const auto *sheet = static_cast<const SheetPanel *>(panel);
    const int cap = int(height() * (m_options.tall ? kTallShare : kFitShare));
    const int h = qMin(sheet->naturalHeight(width()), cap);
    return QRect(0, height() - h, width(), h);
}

QCoro::Task<QVariant> showBottomSheet(
    QWidget *context, ModalRoute::Builder builder, BottomSheetOptions options)
{
    return pushModalRoute(context, new BottomSheetRoute(std::move(builder), options));
}

} // namespace zq

#include "bottom_sheet.moc"
